/*
 * Builds a betting-game plan tree into flat arrays, or walks the same tree's shape without storing
 * it. The building constructor first checks that the betting lines fit. It then grows the tree
 * depth first from a root made of the config and board. expand turns each node into children:
 * actions at decision nodes, and dealt cards at chance nodes and all-in runouts. build_recursive
 * numbers the nodes in preorder; near the root it builds child subtrees in separate Building lists
 * on async tasks and splices them back in action order. Each node's actions and children then
 * become spans into two shared arrays, while walk_shape reuses one level per depth and hands each
 * node to a visitor with a copy count.
 */
#include "core/action_plan.h"

#include "core/env_int.h"
#include "core/thread_start.h"

#include <algorithm>
#include <future>
#include <stdexcept>
#include <thread>

namespace quendal {

namespace {

// Copies the pot, both contributions, the recorded last action and actor, and the turn and river
// from the context; the caller supplies what the move decides: type, next player, street, runout
// flag and matched chips.
PlanNode node_from(const PlanBuildContext& context, std::uint8_t type, std::uint8_t player,
                   std::uint8_t street, std::uint8_t allin_runout, std::int32_t matched) {
    PlanNode node;
    node.type = type;
    node.player = player;
    node.street = street;
    node.allin_runout = allin_runout;
    node.matched = matched;
    node.pot = context.pot;
    node.contribution_oop = context.contribution_oop;
    node.contribution_ip = context.contribution_ip;
    node.last_action = context.recorded_last_action;
    node.last_actor = context.last_actor;
    node.turn = context.turn;
    node.river = context.river;
    return node;
}

// Five unknown cards, used when no card context is given, so root_context marks nothing dead and
// every card below kCardCount is a turn or river candidate.
const Board kNoBoard{kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};

// Nodes of one subtree's list between two looks at whether the build is to
// stop (its first node is one).
constexpr std::size_t kBuildStopLookEvery = 4096;

}  // namespace

// Compares action and child lists by content rather than by where their spans point, so nodes of
// two separately built plans can compare equal.
bool operator==(const PlanNode& a, const PlanNode& b) {
    return a.type == b.type && a.player == b.player && a.street == b.street &&
           a.allin_runout == b.allin_runout && a.matched == b.matched &&
           std::ranges::equal(a.actions, b.actions) && std::ranges::equal(a.children, b.children) &&
           a.pot == b.pot && a.contribution_oop == b.contribution_oop &&
           a.contribution_ip == b.contribution_ip && a.last_action == b.last_action &&
           a.last_actor == b.last_actor && a.turn == b.turn && a.river == b.river;
}

// Appends a subtree built with its own numbering: list starts shift by the actions already held
// and child indices by the nodes already held. For example, with 10 nodes and 25 actions held,
// subtree child 3 becomes 13 and a list starting at 4 starts at 29. The subtree is left empty.
void ActionPlan::Building::splice(Building&& subtree) {
    const std::uint64_t node_offset = nodes.size();
    const std::size_t list_offset = actions.size();
    for (std::size_t i = 0; i < subtree.nodes.size(); ++i) {
        nodes.push_back(std::move(subtree.nodes[i]));
        // One offset serves both actions and children, since build_recursive grows those arrays in
        // step.
        lists.push_back({subtree.lists[i].first + list_offset, subtree.lists[i].count});
    }
    actions.insert(actions.end(), subtree.actions.begin(), subtree.actions.end());
    for (const std::uint64_t child : subtree.children) {
        children.push_back(child + node_offset);
    }
    subtree = Building();
}

// Stores only the config, board and isomorphism and builds no nodes; walk_shape expands from it on
// demand.
ActionPlan::ActionPlan(TreeConfig config, const Board& board, const SuitIsomorphism* isomorphism,
                       ShapeOnly)
    : config_(std::move(config)), board_(board), isomorphism_(isomorphism) {}

ActionPlan::ActionPlan(TreeConfig config, const CardContext* context, const StopRequest& stop)
    : ActionPlan(std::move(config), context != nullptr ? context->board : kNoBoard,
                 context != nullptr ? &context->suit_isomorphism : nullptr, ShapeOnly{}) {
    // A line check that comes back empty is taken as a stop request and raised as Stopped before
    // any building.
    if (!lines_fit(config_, stop)) {
        throw Stopped();
    }
    // The stop request is held only for the build and cleared at its end, since it is only
    // borrowed by reference.
    stop_ = &stop;
    // hardware_concurrency may report 0, so at least one worker is allowed; an environment value
    // above zero replaces the limit.
    worker_limit_ = std::max(1u, std::thread::hardware_concurrency());
    if (const auto limit = env_int32("QUENDAL_ACTIONPLAN_MAX_WORKERS"); limit && *limit > 0) {
        worker_limit_ = static_cast<std::size_t>(*limit);
    }
    // An environment depth of zero or more replaces the parallel depth; zero makes every level
    // build serially, since depth 0 already meets it.
    if (const auto depth = env_int32("QUENDAL_ACTIONPLAN_PARALLEL_DEPTH"); depth && *depth >= 0) {
        parallel_depth_ = static_cast<std::size_t>(*depth);
    }
    const BuildContext root = root_context();
    Building tree;
    tree.add(root_node(root));
    build_recursive(tree, 0, root, 0);
    nodes_ = std::move(tree.nodes);
    actions_ = std::move(tree.actions);
    children_ = std::move(tree.children);
    // Shrinking comes before the spans below are taken, because it may move the storage the spans
    // point into.
    actions_.shrink_to_fit();
    children_.shrink_to_fit();
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Building::Lists& lists = tree.lists[i];
        // Both spans start at the same list offset, since actions and children were grown
        // together.
        nodes_[i].actions = std::span<const PlanAction>(actions_.data() + lists.first, lists.count);
        nodes_[i].children =
            std::span<const std::uint64_t>(children_.data() + lists.first, lists.count);
    }
    stop_ = nullptr;
}

// Returns false only when judge_lines gives no line, which the building constructor treats as
// stopped; an empty StopRequest is passed on as a null pointer. Throws invalid_argument naming the
// street that overlong_street reports.
bool ActionPlan::lines_fit(const TreeConfig& config, const StopRequest& stop) {
    const std::optional<BettingLine> line =
        judge_lines(config, kMaxLineBetsAndRaises, kLineStateBudget, stop ? &stop : nullptr);
    if (!line) {
        return false;
    }
    if (const std::optional<int> street = overlong_street(*line)) {
        throw std::invalid_argument(overlong_line_message(*street));
    }
    return true;
}

std::string ActionPlan::overlong_line_message(int street) {
    // The street is clamped to 0..2 so any value indexes the table; for example, 2 gives a message
    // starting "The river sizes".
    static constexpr const char* kStreets[] = {"flop", "turn", "river"};
    return std::string("The ") + kStreets[std::clamp(street, 0, 2)] +
           " sizes give too many bets and raises: a betting line would hold more than " +
           std::to_string(kMaxLineBetsAndRaises);
}

bool ActionPlan::walk_shape(TreeConfig config, const Board& board,
                            const SuitIsomorphism* isomorphism, const ShapeVisitor& visit) {
    lines_fit(config, {});  // throws for a line too long; nothing stops it
    // A shape-only plan: the walk expands nodes on the fly instead of reading stored arrays,
    // starting at the root with one copy.
    const ActionPlan shape(std::move(config), board, isomorphism, ShapeOnly{});
    const BuildContext root = shape.root_context();
    std::vector<Level> levels;
    return shape.walk_recursive(shape.root_node(root), root, 1, visit, levels, 0);
}

// Both stacks start at the effective stack, and every known board card is set in dead_mask so it
// is never dealt. An unknown turn or river stays kNoCard, which is what makes chance expansion
// deal it.
ActionPlan::BuildContext ActionPlan::root_context() const {
    BuildContext root;
    root.stack_oop = root.stack_ip = config_.effective_stack;
    root.pot = config_.starting_pot;
    for (CardCode c : board_) {
        if (c != kNoCard) {
            root.dead_mask |= std::uint64_t{1} << c;
        }
    }
    root.turn = board_[3];
    root.river = board_[4];
    return root;
}

PlanNode ActionPlan::root_node(const BuildContext& root) const {
    // The root is a decision for player 0 on the configured start street, with nothing matched.
    return node_from(root, kDecisionNode, 0, config_.start_street, 0, 0);
}

// The same expansion as the build, in the same order; each level keeps only
// the children of one node.
bool ActionPlan::walk_recursive(const PlanNode& node, const BuildContext& context,
                                std::uint64_t copies, const ShapeVisitor& visit,
                                std::vector<Level>& levels, std::size_t depth) const {
    // Levels are kept across calls and only grown, so sibling subtrees at one depth reuse the same
    // vectors.
    if (levels.size() <= depth) {
        levels.resize(depth + 1);
    }
    Level& level = levels[depth];
    expand(node, context, level.children);
    const std::size_t count = level.children.size();
    level.actions.clear();
    for (const Child& child : level.children) {
        level.actions.push_back(child.action);
    }
    PlanNode seen = node;
    // seen's action span points into this level's vector, so it is valid only during the visit; a
    // false return from visit ends the whole walk.
    seen.actions = level.actions;
    if (!visit(seen, count, copies)) {
        return false;
    }
    // Nothing below a river deal reads the cards.
    const bool deals_river =
        context.river == kNoCard && count != 0 && level.children.front().context.river != kNoCard;
    // For example, with 44 river cards and 3 incoming copies, only the first child is walked,
    // carrying 132 copies.
    const std::size_t walked = deals_river ? 1 : count;
    const std::uint64_t each = deals_river ? copies * count : copies;
    for (std::size_t i = 0; i < walked; ++i) {
        // Deeper levels may grow `levels`: the child is looked up each time.
        const Child& child = levels[depth].children[i];
        if (!walk_recursive(child.node, child.context, each, visit, levels, depth + 1)) {
            return false;
        }
    }
    return true;
}

void ActionPlan::build_recursive(Building& out, std::size_t node, const BuildContext& context,
                                 std::size_t depth) {
    // Node 0 of every subtree passes this test, so each task checks the stop request as soon as it
    // starts; throw_if_stopped unwinds the build.
    if (node % kBuildStopLookEvery == 0) {
        throw_if_stopped(*stop_);
    }
    std::vector<Child> children;
    expand(out.nodes[node], context, children);
    if (children.empty()) {
        return;
    }
    // The node's lists take their place before any of its subtrees' lists.
    const std::size_t first = out.actions.size();
    out.lists[node] = {first, children.size()};
    // Actions and children are resized together, so one list start indexes both arrays.
    out.actions.resize(first + children.size());
    out.children.resize(first + children.size());

    // At or past the parallel depth the build is serial preorder: each child takes the next free
    // index and its whole subtree is built before the next child, so child i+1 follows all of
    // child i's descendants.
    if (depth >= parallel_depth_) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const std::size_t index = out.nodes.size();
            out.actions[first + i] = children[i].action;
            out.children[first + i] = index;
            out.add(std::move(children[i].node));
            build_recursive(out, index, children[i].context, depth + 1);
        }
        return;
    }

    // Each child subtree is built into a list of its own (on a task while the
    // worker limit allows) and spliced in action order, which gives exactly
    // the numbering of a build on one thread.
    std::vector<Building> subtrees(children.size());
    std::vector<std::future<void>> tasks;
    tasks.reserve(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Each subtree root is node 0 of its own Building, so the recursion fills its lists there.
        subtrees[i].add(std::move(children[i].node));
        const auto build = [this, &subtrees, &children, i, depth] {
            build_recursive(subtrees[i], 0, children[i].context, depth + 1);
        };
        // While fewer tasks than worker_limit_ are running, the subtree goes to a new thread;
        // otherwise it is built here before the next child is considered.
        if (running_tasks_.load() < worker_limit_) {
            running_tasks_.fetch_add(1);
            tasks.push_back(std::async(std::launch::async, [this, build] {
                // The count is given back when the task ends, whether build returns or throws.
                struct Release {
                    std::atomic<std::size_t>& count;
                    ~Release() { count.fetch_sub(1); }
                } release{running_tasks_};
                on_thread_start();
                build();
            }));
        } else {
            build();
        }
    }
    // Wait for every task before any error leaves: the tasks refer to locals.
    std::exception_ptr error;
    for (std::future<void>& task : tasks) {
        try {
            task.get();
        } catch (...) {
            // Only the first failure is kept; later ones are dropped once their tasks have
            // finished.
            if (!error) {
                error = std::current_exception();
            }
        }
    }
    if (error) {
        std::rethrow_exception(error);
    }
    // Splicing starts only after every task is done; out.nodes.size() before a splice is exactly
    // where that subtree's root lands.
    for (std::size_t i = 0; i < children.size(); ++i) {
        out.actions[first + i] = children[i].action;
        out.children[first + i] = out.nodes.size();
        out.splice(std::move(subtrees[i]));
    }
}

void ActionPlan::expand(const PlanNode& node, const BuildContext& context,
                        std::vector<Child>& children) const {
    // A terminal gets children only when it carries an all-in runout, whose dealt cards are
    // terminals too; any other terminal is a leaf.
    children.clear();
    switch (node.type) {
        case kDecisionNode:
            expand_decision_node(node, context, children);
            break;
        case kChanceNode:
            expand_chance_node(node, context, false, children);
            break;
        default:
            if (node.allin_runout != 0) {
                expand_chance_node(node, context, true, children);
            }
            break;
    }
}

void ActionPlan::expand_decision_node(const PlanNode& node, const BuildContext& context,
                                      std::vector<Child>& children) const {
    // Player 0 is OOP and 1 is IP throughout, matching the stack and contribution choices below.
    const int actor = node.player;
    const int opponent = 1 - actor;
    const std::vector<PlanAction> actions =
        decision_actions(config_, context, node.street, actor, node.matched);
    children.reserve(actions.size());
    for (const PlanAction& action : actions) {
        BuildContext next = context;
        next.last_action = action.kind;
        next.last_actor = static_cast<std::uint8_t>(actor);
        next.recorded_last_action = action.kind;
        // oop_called is cleared for every action and set again only by an OOP call.
        next.oop_called = 0;
        std::int32_t& stack = actor == 0 ? next.stack_oop : next.stack_ip;
        std::int32_t& contribution = actor == 0 ? next.contribution_oop : next.contribution_ip;
        const std::int32_t other_stack = actor == 0 ? context.stack_ip : context.stack_oop;
        const std::int32_t actor_stack = actor == 0 ? context.stack_oop : context.stack_ip;
        std::int32_t matched = node.matched;
        std::uint8_t type = kDecisionNode;
        std::uint8_t player = static_cast<std::uint8_t>(opponent);
        std::uint8_t street = node.street;
        std::uint8_t allin_runout = 0;

        switch (action.kind) {
            case kFold:
                type = kTerminalNode;
                player = static_cast<std::uint8_t>(actor);
                break;
            case kCheck:
                // An OOP check passes the action to IP on the same street. An IP check closes the
                // street: before the river it leads to a chance node for the next card, and on the
                // river to a terminal.
                if (actor == 0) {
                    break;
                }
                player = 0;
                if (node.street < 2) {
                    type = kChanceNode;
                    street = static_cast<std::uint8_t>(node.street + 1);
                } else {
                    type = kTerminalNode;
                }
                break;
            case kCall: {
                // A call moves its amount from the stack into the contribution and pot, and resets
                // the raise count and bet level for the next street.
                const std::int32_t k = action.amount;
                stack -= k;
                contribution += k;
                next.pot += k;
                matched += k;
                next.raises = 0;
                next.bet_level = 0;
                next.oop_called = actor == 0 ? 1 : 0;
                player = 0;
                if (node.street >= 2) {
                    type = kTerminalNode;
                } else if (context.facing_allin == 0 && next.stack_oop > 0 && next.stack_ip > 0) {
                    type = kChanceNode;
                    street = static_cast<std::uint8_t>(node.street + 1);
                } else {
                    type = kTerminalNode;
                    street = static_cast<std::uint8_t>(node.street + 1);
                    allin_runout = 1;
                    next.facing_allin = 1;
                }
                break;
            }
            default: {  // bet, raise, all-in
                // The stack difference is what the actor still owes, clamped to what it holds; the
                // actor puts in that plus the rise above the bet level, capped at its stack. For
                // example, with OOP at 100, IP at 80, bet level 20 and an OOP action of 60, k is
                // 20 and put_in is 60: OOP keeps 40 and matched grows by 20.
                const std::int64_t to_call = std::int64_t{actor_stack} - other_stack;
                const std::int64_t k =
                    std::clamp<std::int64_t>(to_call, 0, std::max(actor_stack, 0));
                const std::int64_t put_in = std::max<std::int64_t>(
                    0, std::min<std::int64_t>(
                           actor_stack, std::max<std::int64_t>(
                                            0, std::int64_t{action.amount} - context.bet_level) +
                                            k));
                stack -= static_cast<std::int32_t>(put_in);
                contribution += static_cast<std::int32_t>(put_in);
                next.pot += static_cast<std::int32_t>(put_in);
                matched += static_cast<std::int32_t>(k);
                next.raises += 1;
                next.bet_level = action.amount;
                next.facing_allin = action.kind == kAllInAction ? 1 : 0;
                break;
            }
        }
        children.push_back(
            {action, next, node_from(next, type, player, street, allin_runout, matched)});
    }
}

std::vector<CardCode> ActionPlan::deal_card_candidates(const BuildContext& context,
                                                       bool dealing_turn) const {
    // A card fixed on the board is the only candidate, and none if it is already dead; an unknown
    // card gives every card missing from dead_mask.
    const CardCode fixed = dealing_turn ? board_[3] : board_[4];
    std::vector<CardCode> cards;
    if (fixed == kNoCard) {
        for (int c = 0; c < kCardCount; ++c) {
            if (((context.dead_mask >> c) & 1) == 0) {
                cards.push_back(static_cast<CardCode>(c));
            }
        }
    } else if (((context.dead_mask >> fixed) & 1) == 0) {
        cards.push_back(fixed);
    }
    return cards;
}

std::vector<CardCode> ActionPlan::dealt_cards(const BuildContext& context,
                                              bool dealing_turn) const {
    std::vector<CardCode> cards = deal_card_candidates(context, dealing_turn);
    const CardCode fixed = dealing_turn ? board_[3] : board_[4];
    // Only a freely dealt card is cut down: the turn by the isomorphism's flop list, and the river
    // by the list for the turn card's suit, with any listed card dropped.
    if (fixed == kNoCard && isomorphism_ != nullptr) {
        const SuitIsomorphism& iso = *isomorphism_;
        const std::vector<CardCode>& folded =
            dealing_turn ? iso.flop_folded_cards : iso.river_folded_cards[card_suit(context.turn)];
        std::erase_if(cards, [&](CardCode c) {
            return std::find(folded.begin(), folded.end(), c) != folded.end();
        });
    }
    return cards;
}

void ActionPlan::expand_chance_node(const PlanNode& node, const BuildContext& context,
                                    bool terminals, std::vector<Child>& children) const {
    // With both turn and river known there is nothing left to deal, so the node gets no children.
    if (context.turn != kNoCard && context.river != kNoCard) {
        return;
    }
    const bool dealing_turn = context.turn == kNoCard;
    const std::vector<CardCode> cards = dealt_cards(context, dealing_turn);
    children.reserve(cards.size());
    const std::uint8_t street = dealing_turn ? 1 : 2;
    for (CardCode c : cards) {
        BuildContext next = context;
        next.last_action = kDeal;
        next.dead_mask |= std::uint64_t{1} << c;
        (dealing_turn ? next.turn : next.river) = c;
        // In a runout the dealt nodes stay terminals and are flagged to deal again only after the
        // turn, so a runout ends once the river is dealt. Otherwise player 0 acts next on the new
        // street, with matched carried over.
        const std::uint8_t type = terminals ? kTerminalNode : kDecisionNode;
        const std::uint8_t allin_runout = terminals && dealing_turn ? 1 : 0;
        children.push_back({PlanAction{kDeal, c}, next,
                            node_from(next, type, 0, street, allin_runout, node.matched)});
    }
}

}  // namespace quendal
