/*
 * Tests how ActionPlan builds the game tree and how Game mirrors it. The helpers build a card
 * context from board text, a TreeConfig for a starting street (0 flop, 1 turn, 2 river), and two
 * checkers: expect_preorder checks that node indices follow a depth-first pre-order, and
 * expect_legal_tree checks each parent-child step against the betting and dealing rules. Fixed
 * spots pin exact money and node counts. Seeded random configs, parallel builds driven by
 * environment variables, the line-length limit, counting against walking, stop requests, and
 * Game's node locks and board tables are each checked against these rules or against a serial or
 * walked result.
 */
#include "board_text.h"
#include "core/game.h"
#include "expect_throw_message.h"
#include "scoped_env.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace quendal {
namespace {

// Ranges default to small asymmetric sets, OOP first; a board of three, four or five cards sets
// how much is already dealt.
CardContext context(const char* board, const char* oop = "AA, KQs", const char* ip = "QQ, JTs") {
    return CardContext(make_board(board), {parse_range(oop), parse_range(ip)});
}

// Copies the span into a vector so EXPECT_EQ compares the actions by value.
std::vector<PlanAction> list(std::span<const PlanAction> actions) {
    return {actions.begin(), actions.end()};
}

// No sizes are set, so every street offers only checks unless a test adds bets.
TreeConfig config(std::uint8_t street, std::int32_t pot = 1000, std::int32_t stack = 5000) {
    TreeConfig c;
    c.start_street = street;
    c.starting_pot = pot;
    c.effective_stack = stack;
    return c;
}

// Walks the tree depth-first and checks that the walk visits 0, 1, 2 ... in
// order, that is, that the indices are a pre-order with contiguous subtrees.
void expect_preorder(const std::vector<PlanNode>& nodes) {
    // Children are pushed in reverse so the first child is popped next; every pop must match the
    // running counter, and reaching nodes.size() at the end means each node was visited exactly
    // once. An ASSERT here returns only from this helper.
    std::size_t expected = 0;
    std::vector<std::uint64_t> stack{0};
    while (!stack.empty()) {
        const std::uint64_t index = stack.back();
        stack.pop_back();
        ASSERT_EQ(index, expected++);
        const PlanNode& node = nodes[index];
        ASSERT_EQ(node.actions.size(), node.children.size());
        for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) {
            stack.push_back(*it);
        }
    }
    EXPECT_EQ(expected, nodes.size());
}

// With no sizes the river is check, check, showdown. The showdown terminal names player 0 and
// keeps the starting pot of 1000.
TEST(ActionPlan, RiverCheckDownHasThreeNodes) {
    const CardContext ctx = context("AhKd7c2s9h");
    const ActionPlan plan(config(2), ctx);
    ASSERT_EQ(plan.node_count(), 3u);
    EXPECT_EQ(plan.node(0).type, kDecisionNode);
    EXPECT_EQ(list(plan.node(0).actions), (std::vector<PlanAction>{{kCheck, 0}}));
    EXPECT_EQ(plan.node(1).player, 1);
    EXPECT_EQ(plan.node(1).last_action, kCheck);
    EXPECT_EQ(plan.node(2).type, kTerminalNode);
    EXPECT_EQ(plan.node(2).player, 0);
    EXPECT_EQ(plan.node(2).street, 2);
    EXPECT_EQ(plan.node(2).pot, 1000);
    EXPECT_EQ(plan.node(2).river, ctx.board[4]);
}

// 50% of the 1000 pot gives a bet of 500, so IP faces a pot of 1500; calling adds IP's 500 for
// 2000. A fold terminal names the folder, and a call terminal names player 0, as in the
// check-down.
TEST(ActionPlan, BetsAndCallsMoveMoneyAndTerminalsNameTheRightPlayer) {
    TreeConfig c = config(2);
    c.river.oop.bets = parse_bet_size_list("50%", false);
    const CardContext ctx = context("AhKd7c2s9h");
    const ActionPlan plan(c, ctx);
    // 0 root -> 1 (check) IP ... ; the bet subtree follows the check subtree.
    const PlanNode& root = plan.node(0);
    ASSERT_EQ(list(root.actions), (std::vector<PlanAction>{{kCheck, 0}, {kBet, 500}}));
    const PlanNode& facing = plan.node(root.children[1]);
    EXPECT_EQ(facing.player, 1);
    EXPECT_EQ(facing.pot, 1500);
    EXPECT_EQ(facing.contribution_oop, 500);
    ASSERT_EQ(facing.actions[0].kind, kFold);
    const PlanNode& fold = plan.node(facing.children[0]);
    EXPECT_EQ(fold.type, kTerminalNode);
    EXPECT_EQ(fold.player, 1);  // the folder
    const PlanNode& call = plan.node(facing.children[1]);
    EXPECT_EQ(call.type, kTerminalNode);
    EXPECT_EQ(call.player, 0);
    EXPECT_EQ(call.pot, 2000);
    EXPECT_EQ(call.matched, 500);
    EXPECT_EQ(call.contribution_ip, 500);
    expect_preorder(plan.nodes());
}

// "a" is the all-in. After the call the terminal runs the cards out: 49 turns (52 less the three
// flop cards), each with 48 rivers, and the river leaves are plain terminals.
TEST(ActionPlan, CalledFlopAllInDealsEveryUnfoldedRunout) {
    TreeConfig c = config(0);
    c.flop.oop.bets = parse_bet_size_list("a", false);
    // Asymmetric ranges on a rainbow flop: no suit folds.
    const CardContext ctx = context("AhKd7c", "AhAs, KQs", "QQ, JhTh");
    const ActionPlan plan(c, ctx);
    const PlanNode& root = plan.node(0);
    const PlanNode& facing = plan.node(root.children.back());
    const PlanNode& allin = plan.node(facing.children[1]);
    EXPECT_EQ(allin.type, kTerminalNode);
    EXPECT_EQ(allin.allin_runout, 1);
    EXPECT_EQ(allin.player, 0);
    EXPECT_EQ(allin.street, 1);
    ASSERT_EQ(allin.children.size(), 49u);
    for (std::uint64_t turn : allin.children) {
        EXPECT_EQ(plan.node(turn).allin_runout, 1);
        ASSERT_EQ(plan.node(turn).children.size(), 48u);
        const PlanNode& river = plan.node(plan.node(turn).children[0]);
        EXPECT_EQ(river.type, kTerminalNode);
        EXPECT_EQ(river.allin_runout, 0);
        EXPECT_TRUE(river.children.empty());
    }

    // Symmetric ranges on a monotone flop fold diamonds and spades at the turn.
    const CardContext folded = context("AhKh7h", "AA, KK", "QQ");
    const ActionPlan small(c, folded);
    const PlanNode& allin2 = small.node(small.node(small.node(0).children.back()).children[1]);
    EXPECT_EQ(allin2.children.size(), 23u);
    expect_preorder(small.nodes());
}

// Node 2 is the chance node after OOP and IP both check. It deals 48 rivers (52 less four board
// cards); each deal's amount is its card code, which must be outside the dead mask, and its child
// keeps the fixed turn.
TEST(ActionPlan, ChanceNodesDealOnlyLiveCards) {
    const CardContext ctx = context("AhKd7c2s");
    const ActionPlan plan(config(1), ctx);
    // OOP checks, IP checks: the chance node deals the river (turn fixed).
    const PlanNode& chance = plan.node(2);
    ASSERT_EQ(chance.type, kChanceNode);
    EXPECT_EQ(chance.street, 2);
    EXPECT_EQ(chance.children.size(), 48u);
    for (std::size_t i = 0; i < chance.actions.size(); ++i) {
        const CardCode c = static_cast<CardCode>(chance.actions[i].amount);
        EXPECT_EQ(chance.actions[i].kind, kDeal);
        EXPECT_EQ(ctx.dead_mask & (1ull << c), 0u);
        EXPECT_EQ(plan.node(chance.children[i]).river, c);
        EXPECT_EQ(plan.node(chance.children[i]).turn, ctx.board[3]);
    }
}

// The serial tree is built with the variables as they are on entry; each parallel depth, with up
// to 8 workers, must give the same node vector, numbering included.
TEST(ActionPlan, ParallelBuildNumbersNodesAsTheSerialBuild) {
    TreeConfig c = config(1, 1000, 3000);
    c.turn.oop.bets = c.turn.ip.bets = parse_bet_size_list("50%, a", false);
    c.turn.oop.raises = c.turn.ip.raises = parse_bet_size_list("3x", true);
    c.river.oop.bets = c.river.ip.bets = parse_bet_size_list("75%", false);
    c.river.oop.raises = c.river.ip.raises = parse_bet_size_list("a", true);
    const CardContext ctx = context("AhKd7c2s");
    const ActionPlan serial(c, ctx);
    expect_preorder(serial.nodes());
    for (const char* depth : {"0", "1", "3", "9"}) {
        ScopedEnv parallel("QUENDAL_ACTIONPLAN_PARALLEL_DEPTH", depth);
        ScopedEnv workers("QUENDAL_ACTIONPLAN_MAX_WORKERS", "8");
        const ActionPlan built(c, ctx);
        EXPECT_TRUE(built.nodes() == serial.nodes()) << "depth " << depth;
    }
}

TEST(ActionPlan, TurnCheckDownCountsByHand) {
    // Root OOP, IP, a chance node dealing the 48 rivers (asymmetric ranges fold
    // nothing), and under each river OOP, IP and the showdown: 3 + 48 * 3 = 147.
    const CardContext ctx = context("AhKd7c2s", "AhAs, KQs", "QQ, JhTh");
    EXPECT_EQ(ActionPlan(config(1), ctx).node_count(), 147u);
}

// Checks every parent-child step of a tree against the betting rules.
void expect_legal_tree(const ActionPlan& plan, const CardContext& ctx, const TreeConfig& c) {
    // For every node the pot must equal the starting pot plus both contributions, and neither
    // contribution may exceed the stack. Sized actions must rise strictly and pass the turn to the
    // other player. A fold ends the hand naming the folder. A call equalises the contributions;
    // before the river it opens a chance node, or a runout terminal if someone is all-in. OOP's
    // check passes to IP, and IP's check closes the street.
    const auto& nodes = plan.nodes();
    expect_preorder(nodes);
    for (const PlanNode& node : nodes) {
        EXPECT_LE(node.contribution_oop, c.effective_stack);
        EXPECT_LE(node.contribution_ip, c.effective_stack);
        EXPECT_EQ(node.pot, c.starting_pot + node.contribution_oop + node.contribution_ip);
        if (node.type == kDecisionNode) {
            ASSERT_FALSE(node.actions.empty());
            std::int32_t previous = 0;
            for (std::size_t i = 0; i < node.actions.size(); ++i) {
                const PlanAction& a = node.actions[i];
                const PlanNode& child = nodes[node.children[i]];
                if (is_sized_action(a.kind)) {
                    EXPECT_GT(a.amount, previous);  // distinct and ascending
                    previous = a.amount;
                    EXPECT_EQ(child.type, kDecisionNode);
                    EXPECT_EQ(child.player, 1 - node.player);
                } else if (a.kind == kFold) {
                    EXPECT_EQ(child.type, kTerminalNode);
                    EXPECT_EQ(child.player, node.player);
                    EXPECT_EQ(child.allin_runout, 0);
                } else if (a.kind == kCall) {
                    const bool all_in = child.contribution_oop == c.effective_stack ||
                                        child.contribution_ip == c.effective_stack;
                    EXPECT_EQ(child.contribution_oop, child.contribution_ip);
                    if (node.street == 2) {
                        EXPECT_EQ(child.type, kTerminalNode);
                        EXPECT_EQ(child.allin_runout, 0);
                    } else {
                        EXPECT_EQ(child.type, all_in ? kTerminalNode : kChanceNode);
                        EXPECT_EQ(child.allin_runout, all_in ? 1 : 0);
                    }
                } else {
                    ASSERT_EQ(a.kind, kCheck);
                    const bool closes = node.player == 1;
                    EXPECT_EQ(child.type, !closes
                                              ? kDecisionNode
                                              : (node.street == 2 ? kTerminalNode : kChanceNode));
                }
            }
        } else if (node.type == kChanceNode || node.allin_runout != 0) {
            // Exactly the live cards minus those folded by the suit isomorphism.
            const bool dealing_turn = node.turn == kNoCard;
            std::uint64_t dead = ctx.dead_mask;
            if (!dealing_turn) {
                dead |= 1ull << node.turn;
            }
            const SuitIsomorphism& iso = ctx.suit_isomorphism;
            const std::vector<CardCode>& folded =
                ctx.board[dealing_turn ? 3 : 4] != kNoCard
                    ? std::vector<CardCode>{}
                    : (dealing_turn ? iso.flop_folded_cards
                                    : iso.river_folded_cards[card_suit(node.turn)]);
            std::vector<PlanAction> expected;
            for (int card = 0; card < kCardCount; ++card) {
                if (((dead >> card) & 1) == 0 &&
                    std::find(folded.begin(), folded.end(), card) == folded.end()) {
                    expected.push_back({kDeal, card});
                }
            }
            EXPECT_EQ(list(node.actions), expected);
        } else {
            // Plain terminals, the fold and showdown leaves, have no children.
            EXPECT_TRUE(node.children.empty());
        }
    }
}

TEST(ActionPlan, GeneratedTreesFollowTheBettingRules) {
    // Fixed seed 11, so a failing trial repeats. pick_list joins 0 to 2 random tokens, each with a
    // trailing comma, so some seats get no sizes.
    std::mt19937 rng(11);
    const char* bets[] = {"33%", "50%", "75%", "150%", "e", "a", "200c", "2e"};
    const char* raises[] = {"50%", "100%", "2.5x", "3x", "a", "400c"};
    const auto pick_list = [&](const char* const* tokens, std::size_t n, bool raise) {
        std::string text;
        for (int k = int(rng() % 3); k > 0; --k) {
            text += std::string(tokens[rng() % n]) + ",";
        }
        return parse_bet_size_list(text, raise);
    };
    const CardContext turn_ctx = context("AhKh7c2s", "AA, KK, AKs", "QQ, JTs");
    const CardContext river_ctx = context("AhKd7c2s9h");
    // Even trials start on the turn and odd trials on the river; pot 100 to 999, stack 50 to 3049,
    // all-in thresholds 0, 0.5 or 1.
    for (int trial = 0; trial < 60; ++trial) {
        const bool turn = trial % 2 == 0;
        TreeConfig c = config(turn ? 1 : 2, 100 + int(rng() % 900), 50 + int(rng() % 3000));
        for (StreetConfig* street : {&c.turn, &c.river}) {
            street->oop.bets = pick_list(bets, std::size(bets), false);
            street->ip.bets = pick_list(bets, std::size(bets), false);
            street->oop.raises = pick_list(raises, std::size(raises), true);
            street->ip.raises = pick_list(raises, std::size(raises), true);
            if (rng() % 3 == 0) {
                street->oop_lead = pick_list(bets, std::size(bets), false);
            }
        }
        c.allin_threshold_oop = c.allin_threshold_ip = (rng() % 3) * 0.5;
        const CardContext& ctx = turn ? turn_ctx : river_ctx;
        const ActionPlan plan(c, ctx);
        expect_legal_tree(plan, ctx, c);
        // FAIL names the failing trial and ends the test, so later trials are not run.
        if (HasFailure()) {
            FAIL() << "trial " << trial;
        }
    }
}

// Smallest sizes give a line one bet or raise per hundredth of the stack:
// past the most a line may hold, nothing is built or walked.
TEST(ActionPlan, OverlongLinesAreNeitherBuiltNorWalked) {
    // With "0%" sizes a line holds one action per chip of stack, so stack 200 sits exactly at the
    // limit of 200 and is built (1203 nodes) and walked, while 201 goes one past it.
    const CardContext ctx = context("AhKd7c2s9h");
    for (const std::int32_t stack : {200, 201}) {
        TreeConfig c = config(2, 1000, stack);
        c.river.oop = c.river.ip = parse_street_sizes("0%", "0%");
        EXPECT_EQ(ActionPlan::longest_betting_line(c, 200).count, std::size_t(stack));
        const auto walk = [&] {
            return ActionPlan::walk_shape(
                c, ctx.board, nullptr,
                [](const PlanNode&, std::size_t, std::uint64_t) { return true; });
        };
        if (stack == 200) {
            EXPECT_EQ(ActionPlan(c, ctx).node_count(), 1203u);
            EXPECT_TRUE(walk());
            continue;
        }
        // Past the limit, the constructor and walk_shape throw the same message, which names the
        // river as the street at fault.
        EXPECT_EQ(ActionPlan::overlong_line_street(c), 2);
        const char* message =
            "The river sizes give too many bets and raises: a betting line would hold more than "
            "200";
        EXPECT_THROW_MSG(ActionPlan(c, ctx), std::invalid_argument, message);
        EXPECT_THROW_MSG(walk(), std::invalid_argument, message);
    }
}

// The count by betting state gives the walk's figures, on one thread or
// several: a two-tone flop, where the turn's suit decides how many river
// cards a deal folds away, raises by a multiple of the bet level, and a lead
// offered only after OOP called.
TEST(ActionPlan, CountByStateIsTheWalksCount) {
    // Pot 100 and stack 187. OOP's 2x raises and both leads test the counting rules described
    // above.
    TreeConfig c = config(0, 100, 187);
    for (StreetConfig* street : {&c.flop, &c.turn, &c.river}) {
        street->oop = parse_street_sizes("100%, a", "2x");
        street->ip = parse_street_sizes("25%", "2x");
        if (street != &c.flop) {
            street->oop_lead = parse_bet_size_list("75%", false);
        }
    }
    const CardContext ctx = context("Ah8h3c");
    // Each visited node adds its copies; a decision with children also counts as a decision, and
    // its children are split by the acting player.
    ActionPlan::ShapeCount walked;
    ActionPlan::walk_shape(c, ctx.board, &ctx.suit_isomorphism,
                           [&](const PlanNode& node, std::size_t n, std::uint64_t copies) {
                               walked.nodes += copies;
                               walked.children += n * copies;
                               if (node.type == kDecisionNode && n != 0) {
                                   walked.decisions += copies;
                                   walked.decision_children[node.player] += n * copies;
                               }
                               return true;
                           });
    // count_shape must give the walk's four figures with one worker and with eight; a callback
    // that returns true lets it continue.
    for (const char* workers : {"1", "8"}) {
        ScopedEnv limit("QUENDAL_ACTIONPLAN_MAX_WORKERS", workers);
        ActionPlan::ShapeCount counted;
        ASSERT_TRUE(ActionPlan::count_shape(
            c, ctx.board, &ctx.suit_isomorphism, [](const ActionPlan::ShapeCount&) { return true; },
            counted));
        EXPECT_EQ(counted.nodes, walked.nodes) << workers;
        EXPECT_EQ(counted.children, walked.children) << workers;
        EXPECT_EQ(counted.decisions, walked.decisions) << workers;
        EXPECT_EQ(counted.decision_children, walked.decision_children) << workers;
    }
}

// Street 3 is not a street: ActionPlan throws logic_error, and so does Game, here with a parallel
// build.
TEST(ActionPlan, UnknownStreetLeavesTheConstructor) {
    const CardContext ctx = context("AhKd7c2s9h");
    EXPECT_THROW_MSG(ActionPlan(config(3), ctx), std::logic_error, "Unknown street");
    ScopedEnv parallel("QUENDAL_ACTIONPLAN_PARALLEL_DEPTH", "2");
    EXPECT_THROW_MSG(Game(config(3), ctx), std::logic_error, "Unknown street");
}

// Builds once with a stop that never comes, counting its looks, then again
// with one that comes halfway through them: that build ends with Stopped
// before it has looked as often as the whole build.
template <typename Build>
void expect_stopped_halfway(const Build& build, const char* what) {
    // Atomic because builds on threads poll the stop from several workers.
    std::atomic<std::size_t> looks{0};
    build([&] {
        ++looks;
        return false;
    });
    const std::size_t whole = looks;
    // At least 4 polls, so stopping after half of them falls inside the build.
    ASSERT_GE(whole, 4u) << what;
    looks = 0;
    // The stop turns true after half the polls; the build must throw Stopped and poll fewer times
    // than a whole build.
    EXPECT_THROW(build([&] { return ++looks > whole / 2; }), Stopped) << what;
    EXPECT_LT(looks, whole) << what;
}

TEST(ActionPlan, BuildsToldToStopEndEarly) {
    // Pot and stack both 1000, with a 100% bet and no raises on every street, keep the tree small
    // but deep enough to poll often.
    TreeConfig c = config(0, 1000, 1000);
    for (StreetConfig* s : {&c.flop, &c.turn, &c.river}) {
        s->oop = s->ip = parse_street_sizes("100%", "");
    }
    const Board board = make_board("Ah8d3c");
    const PerSeat<RangeWeights> ranges{parse_range("AA, 88, A8s, KQs, 76s"),
                                       parse_range("33, AKs, QJs, T9s")};
    // Building the card context also takes the stop request and must end early too.
    expect_stopped_halfway(
        [&](const StopRequest& stop) { const CardContext built(board, ranges, stop); },
        "card context");
    const CardContext ctx(board, ranges);
    const auto tree = [&](const StopRequest& stop) { const ActionPlan built(c, ctx, stop); };
    expect_stopped_halfway(tree, "tree");
    {
        ScopedEnv parallel("QUENDAL_ACTIONPLAN_PARALLEL_DEPTH", "2");
        ScopedEnv workers("QUENDAL_ACTIONPLAN_MAX_WORKERS", "8");
        expect_stopped_halfway(tree, "tree on threads");
    }
    // The game's node states, once its tree is built.
    std::atomic<std::size_t> looks{0};
    tree([&] {
        ++looks;
        return false;
    });
    const std::size_t tree_looks = looks;
    looks = 0;
    EXPECT_THROW(Game(c, ctx, [&] { return ++looks > tree_looks; }), Stopped);
}

TEST(GameState, NodeStatesMirrorThePlanAndLocksReplace) {
    TreeConfig c = config(0);
    c.flop.oop.bets = parse_bet_size_list("a", false);
    Game game(c, context("AhKh7h", "AA, KK", "QQ"));
    // Each node state must equal, viewed as a PlanNode, the plan node with the same index.
    ASSERT_EQ(game.nodes().size(), game.plan().node_count());
    for (std::size_t i = 0; i < game.nodes().size(); ++i) {
        ASSERT_TRUE(static_cast<const PlanNode&>(game.nodes()[i]) == game.plan().node(i));
    }

    std::vector<float> first{0.25f, 0.75f};
    std::vector<float> second{1.0f, 0.0f};
    // The second lock replaces the first; the moved-from vector is left empty. An index with no
    // lock gives nullptr, and index 1 << 30, beyond the tree, is still accepted.
    game.set_node_lock(0, std::move(first));
    game.set_node_lock(0, std::move(second));
    EXPECT_TRUE(second.empty());
    ASSERT_NE(game.find_node_lock(0), nullptr);
    EXPECT_EQ(*game.find_node_lock(0), (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ(game.find_node_lock(1), nullptr);
    game.set_node_lock(1u << 30, {0.5f});
    EXPECT_NE(game.find_node_lock(1u << 30), nullptr);
}

TEST(GameState, BoardTablesOfFoldedCards) {
    // Symmetric ranges on a monotone flop, so the suit isomorphism has swap tables. Tables are
    // compared by address, so the test checks which of the isomorphism's own tables is returned.
    TreeConfig c = config(0);
    const Game game(c, context("AhKh7h", "AA, KK", "QQ"));
    const SuitIsomorphism& iso = game.card_context().suit_isomorphism;
    // Root (OOP) checks, IP checks: node 2 deals the turn.
    const NodeState& turn_chance = game.nodes()[2];
    ASSERT_EQ(turn_chance.type, kChanceNode);
    EXPECT_EQ(&game.select_board_table(turn_chance, 0), &iso.turn_swap_pairs[1]);  // 2d
    EXPECT_EQ(&game.select_board_table(turn_chance, 1), &iso.turn_swap_pairs[3]);  // 2s
    // A deal with no folded suit, and any node that is not a chance node, get the shared empty
    // table.
    EXPECT_EQ(&game.select_board_table(turn_chance, 26), &game.empty_swap_pairs());
    EXPECT_EQ(&game.select_board_table(game.nodes()[0], 0), &game.empty_swap_pairs());

    // Under the first turn card (2c) the river chance node folds spades onto diamonds.
    const NodeState& turn_root = game.nodes()[turn_chance.children[0]];
    const NodeState& river_chance = game.nodes()[game.nodes()[turn_root.children[0]].children[0]];
    ASSERT_EQ(river_chance.type, kChanceNode);
    ASSERT_EQ(river_chance.turn, parse_card("2c"));
    EXPECT_EQ(&game.select_board_table(river_chance, 0), &iso.river_swap_pairs[0][3]);
    EXPECT_EQ(river_chance.children.size(), 48u - 13u);  // the 13 spades fold
}

}  // namespace
}  // namespace quendal
