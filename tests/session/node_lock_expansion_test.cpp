/*
 * Checks how apply_solve_node_locks turns lock records for a hand class such as "AA" into per-hand
 * rows of a node's lock inside a Game. A record carries either a full probability list or one
 * action's probability. The lock read back through find_node_lock is a flat vector laid out action
 * by action, with one entry per pocket of the acting seat and -1 marking a hand left free. The
 * tests pin down several rules: probabilities are clamped and normalised, a later record for a
 * class replaces an earlier one, and unusable records are dropped while the rest still apply. They
 * also check that an IP node uses IP's pockets and that peak memory during the expansion stays
 * within what locked_node_bytes counts.
 */
#include "session/node_lock_expansion.h"

#include "../app/peak_resident.h"
#include "board_text.h"
#include "core/bet_size.h"
#include "session/action_labels.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quendal_app {
namespace {

// A river root for OOP with four actions: check, bet 33%, bet 75%, all-in.
std::unique_ptr<quendal::Game> river_game() {
    // Street 2 with a five-card board makes the root a river decision, so only the river sizes
    // below shape the tree.
    quendal::TreeConfig c;
    c.start_street = 2;
    c.starting_pot = 1000;
    c.effective_stack = 5000;
    // OOP's three sizes plus check give the four root actions the tests index as 0 to 3.
    c.river.oop = quendal::parse_street_sizes("33%,75%,a", "");
    c.river.ip = quendal::parse_street_sizes("50%", "");
    return std::make_unique<quendal::Game>(
        c, quendal::CardContext(make_board("KsQd7h4c2s"), {quendal::parse_range("AA, KQs, 65s"),
                                                           quendal::parse_range("QQ, JTs")}));
}

// The list form gives one probability per action of the node, in action order.
SolveNodeLock list_lock(std::uint64_t node, const char* hand, std::vector<float> probs) {
    SolveNodeLock lock;
    lock.node_index = node;
    lock.hand = hand;
    lock.action_index = 2;  // never read in list form
    lock.action_probs = std::move(probs);
    return lock;
}

// In the single form only action_index gets a probability; the tests show the rest of the mass
// spread evenly over the other actions.
SolveNodeLock single_lock(std::uint64_t node, const char* hand, std::int64_t action, float p) {
    SolveNodeLock lock;
    lock.node_index = node;
    lock.hand = hand;
    lock.action_index = action;
    lock.action_prob = p;
    return lock;
}

// The locked strategy of every OOP hand of the class at the root.
std::vector<std::vector<float>> class_rows(const quendal::Game& game, const char* hand) {
    // Node 0 is the root where seat 0 acts, so the rows are read against pockets[0]; an unlocked
    // node yields no rows, which makes expect_rows fail on its count.
    const std::vector<float>* lock = game.find_node_lock(0);
    std::vector<std::vector<float>> rows;
    if (lock == nullptr) {
        return rows;
    }
    const auto& pockets = game.card_context().pockets[0];
    const std::size_t actions = game.nodes()[0].actions.size();
    for (std::size_t h = 0; h < pockets.size(); ++h) {
        if (hand_class_label(pockets[h]) == hand) {
            std::vector<float> row;
            for (std::size_t a = 0; a < actions; ++a) {
                // Action a's row starts at a * pockets.size(): with 10 pockets, hand 3 under
                // action 2 sits at index 23.
                row.push_back((*lock)[a * pockets.size() + h]);
            }
            rows.push_back(row);
        }
    }
    return rows;
}

void expect_rows(const std::vector<std::vector<float>>& rows, const std::vector<float>& want,
                 std::size_t count) {
    // The count is the number of combos of the class left after the board's cards are removed.
    ASSERT_EQ(rows.size(), count);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), want.size());
        for (std::size_t a = 0; a < want.size(); ++a) {
            EXPECT_NEAR(row[a], want[a], 1e-6) << a;
        }
    }
}

TEST(NodeLockExpansion, ClassesBecomeHandsOfTheActingSeat) {
    auto game = river_game();
    ASSERT_EQ(game->nodes()[0].actions.size(), 4u);
    // AA's list {2, 0, -1, NaN} clamps to {1, 0, 0, 0}, and KQs with 0.7 on action 1 leaves 0.3
    // for three actions, 0.1 each. An all-zero list has nothing to scale, so 65s comes out uniform
    // at 0.25.
    apply_solve_node_locks(*game,
                           {list_lock(0, "AA", {2, 0, -1, NAN}), single_lock(0, "KQs", 1, 0.7f),
                            list_lock(0, "65s", {0, 0, 0, 0})});
    // No ace is on the board, so all six AA combos remain.
    expect_rows(class_rows(*game, "AA"), {1, 0, 0, 0}, 6);
    expect_rows(class_rows(*game, "KQs"), {0.1f, 0.7f, 0.1f, 0.1f},
                2);  // Ks and Qd are on the board
    expect_rows(class_rows(*game, "65s"), {0.25f, 0.25f, 0.25f, 0.25f}, 4);
}

TEST(NodeLockExpansion, ClampsAndLaterRecordsWin) {
    auto game = river_game();
    // The later AA record for action 0 replaces the all-in record whole, and its 1.5 clamps to 1,
    // leaving 0 elsewhere. For 65s, -3 on action 2 clamps to 0, so the other three share 1 as a
    // third each.
    apply_solve_node_locks(*game, {single_lock(0, "AA", 3, 0.2f), single_lock(0, "AA", 0, 1.5f),
                                   single_lock(0, "65s", 2, -3.0f)});
    expect_rows(class_rows(*game, "AA"), {1, 0, 0, 0}, 6);
    expect_rows(class_rows(*game, "65s"), {1.0f / 3, 1.0f / 3, 0, 1.0f / 3}, 4);
    // Hands without a record stay free.
    expect_rows(class_rows(*game, "KQs"), {-1, -1, -1, -1}, 2);
}

TEST(NodeLockExpansion, RecordsThatDoNotFitAreDroppedAndTheRestApply) {
    auto game = river_game();
    // One past the last node index, so it names no node.
    const std::uint64_t beyond = game->nodes().size();
    std::uint64_t terminal = 0;
    for (std::size_t i = 0; i < game->nodes().size(); ++i) {
        if (game->nodes()[i].type == quendal::kTerminalNode) {
            terminal = i;
            break;
        }
    }
    // In order, these records are unusable: a node out of range, an empty class, actions -1 and 4
    // outside the four root actions, a two-entry list for four actions, and a terminal node. Only
    // the 65s all-in record survives.
    apply_solve_node_locks(*game, {single_lock(beyond, "AA", 0, 1), single_lock(0, "", 0, 1),
                                   single_lock(0, "AA", -1, 1), single_lock(0, "AA", 4, 1),
                                   list_lock(0, "KQs", {1, 0}), single_lock(terminal, "AA", 0, 1),
                                   single_lock(0, "65s", 3, 1)});
    expect_rows(class_rows(*game, "65s"), {0, 0, 0, 1}, 4);
    expect_rows(class_rows(*game, "AA"), {-1, -1, -1, -1}, 6);
    expect_rows(class_rows(*game, "KQs"), {-1, -1, -1, -1}, 2);
    EXPECT_EQ(game->find_node_lock(terminal), nullptr);

    // Nothing that fits: the node is not locked at all.
    auto untouched = river_game();
    // Action 9 is out of range, and JJ has no pocket in OOP's range of AA, KQs and 65s, so no row
    // would be set.
    apply_solve_node_locks(*untouched, {single_lock(0, "AA", 9, 1), single_lock(0, "JJ", 0, 1)});
    EXPECT_EQ(untouched->find_node_lock(0), nullptr);
}

TEST(NodeLockExpansion, NodesOfTheOtherSeatUseItsHands) {
    // After OOP's check IP has check and bet 50%.
    auto game = river_game();
    const auto& root = game->nodes()[0];
    // Child 0 follows action 0, OOP's check.
    const std::size_t ip_node = root.children[0];  // after OOP checks
    ASSERT_EQ(game->nodes()[ip_node].player, 1);
    apply_solve_node_locks(*game, {single_lock(ip_node, "QQ", 1, 0.25f)});
    const std::vector<float>* lock = game->find_node_lock(ip_node);
    ASSERT_NE(lock, nullptr);
    const auto& pockets = game->card_context().pockets[1];
    const std::size_t actions = game->nodes()[ip_node].actions.size();
    // The lock is sized by IP's pocket count, not OOP's.
    ASSERT_EQ(lock->size(), actions * pockets.size());
    for (std::size_t h = 0; h < pockets.size(); ++h) {
        const bool queens = hand_class_label(pockets[h]) == "QQ";
        // Offset pockets.size() + h is hand h in the row of action 1, the 50% bet.
        EXPECT_FLOAT_EQ((*lock)[pockets.size() + h], queens ? 0.25f : -1.0f);
    }
}

// Beside the records it is handed, the expansion holds no more than their
// count gives it: every class locked at every decision node of a wide turn
// spot, as a re-solve with every node locked hands them over.
TEST(NodeLockExpansion, HoldsNoMoreThanItsCount) {
#ifdef TESSAVAL_SANITIZED
    // The check rests on peak resident memory, which a sanitizer's allocator keeps from reflecting
    // reuse.
    GTEST_SKIP() << "a sanitizer's allocator holds freed memory back from reuse";
#endif
    quendal::TreeConfig c;
    c.start_street = 1;
    c.starting_pot = 1000;
    c.effective_stack = 6000;
    c.turn.oop = c.turn.ip = c.river.oop = c.river.ip = quendal::parse_street_sizes("33%,75%", "a");
    const auto wide = quendal::parse_range("22+,A2s+,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,A2o+,K2o+,Q2o+");
    quendal::Game game(c, quendal::CardContext(make_board("KsQd7h4c"), {wide, wide}));
    const std::vector<std::string> classes = hand_class_labels_169();
    std::vector<SolveNodeLock> locks;
    std::uint64_t counted = 0;
    for (std::size_t n = 0; n < game.nodes().size(); ++n) {
        const quendal::NodeState& node = game.nodes()[n];
        if (node.type != quendal::kDecisionNode) {
            continue;
        }
        const std::size_t actions = node.actions.size();
        for (const std::string& hand : classes) {
            locks.push_back(list_lock(n, hand.c_str(), std::vector<float>(actions, 1.0f)));
        }
        // Each decision node adds locked_node_bytes for 169 classes, 169 list entries per action,
        // its action count and the acting seat's pocket count.
        counted += locked_node_bytes(classes.size(), classes.size() * actions, actions,
                                     game.card_context().pockets[node.player].size());
    }
    // The growth is held to counted minus the bytes of the records, which are already resident
    // before the measurement starts.
    const std::uint64_t records = locks.size() * sizeof(SolveNodeLock);
    // Resetting the peak makes the reading below start from current usage, not from an earlier
    // test's peak.
    if (!quendal_app::test::resetPeakResident()) {
        GTEST_SKIP() << "the kernel does not reset the peak resident size";
    }
    const std::uint64_t before = *quendal_app::test::peakResidentBytes();
    apply_solve_node_locks(game, locks);
    const std::uint64_t grew = *quendal_app::test::peakResidentBytes() - before;
    EXPECT_LE(grew, counted - records)
        << "records " << records / 1e6 << " MB, counted " << counted / 1e6 << " MB";
    // A locked root confirms that the expansion actually ran.
    EXPECT_NE(game.find_node_lock(0), nullptr);
}

}  // namespace
}  // namespace quendal_app
