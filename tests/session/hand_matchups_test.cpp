// Combos that every opponent hand at a node shares a card with cannot be
// dealt there: the node's lists and figures leave them out.
#include "board_text.h"
#include "session/hand_queries.h"
#include "session/node_reach.h"
#include "session/solve_session.h"
#include "session_fixtures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace quendal_app {
namespace {

// Kh 9d 4c 8c, pot and stack 20, bets 75% and all-in: IP holds the ace of
// hearts in every hand.
SolveConfig ace_of_hearts_spot(const std::string& oop_range) {
    SolveConfig c;
    c.board = "Kh9d4c8c";
    c.starting_street = "turn";
    c.starting_pot = 2000;
    c.effective_stack = 2000;
    c.oop_range = oop_range;
    c.ip_range = "AhQh, AhJh";
    for (auto* seat : {&c.oop_sizing, &c.ip_sizing}) {
        for (StreetSizing& s : *seat) {
            s.bet_sizes = "75";
            s.raise_sizes = "";
            s.add_all_in = true;
        }
    }
    c.max_iterations = 60;
    c.target_exploitability = 0.0f;
    c.thread_count = 2;
    return c;
}

std::string sorted_pair(const std::string& a, const std::string& b) {
    return std::min(a, b) + std::max(a, b);
}

std::set<std::string> combos_of(const HandCombosResult& r) {
    std::set<std::string> out;
    for (const HandComboRecord& row : r.rows) {
        out.insert(sorted_pair(row.c1, row.c2));
    }
    return out;
}

// OOP's AhAc, AhAd and AhAs cannot be at the root: the combo lists, the
// action statistics (frequencies, combos, EVs), the snapshot, the 169-class
// grid, the buckets and the distributions hold the other three aces only.
TEST(HandMatchups, CombosWithoutAMatchupCountForNothing) {
    SolveSession session;
    const std::vector<SolveProgress> reports =
        test::solve_and_wait(session, ace_of_hearts_spot("AA"));
    ASSERT_FALSE(reports.empty());
    ASSERT_TRUE(reports.back().result && reports.back().result->ok) << reports.back().status;
    const SolveResultSnapshot& snapshot = *reports.back().result;

    const std::set<std::string> possible = {"AcAd", "AcAs", "AdAs"};
    const HandCombosResult combos = session.node_hand_combos(0);
    ASSERT_TRUE(combos.ok);
    EXPECT_EQ(combos_of(combos), possible);
    EXPECT_EQ(combos_of(session.node_seat_hand_combos(0, false)), possible);
    const HandDistributionsResult distributions = session.node_hand_distributions(0);
    ASSERT_TRUE(distributions.ok);
    std::set<std::string> listed;
    for (const std::string& hand : distributions.oop_hands) {
        listed.insert(sorted_pair(hand.substr(0, 2), hand.substr(2, 2)));
    }
    EXPECT_EQ(listed, possible);

    // Every figure of the node is the possible combos' own.
    const ActionStatsResult stats = session.node_action_stats(0);
    ASSERT_TRUE(stats.ok);
    const std::size_t actions = stats.frequency.size();
    ASSERT_EQ(actions, 3u);
    double weight = 0.0;
    std::vector<double> taken(actions, 0.0), ev_sum(actions, 0.0);
    for (const HandComboRecord& row : combos.rows) {
        weight += row.weight;
        for (std::size_t a = 0; a < actions; ++a) {
            taken[a] += row.weight * row.action_probs[a];
            ev_sum[a] += row.weight * row.action_probs[a] * row.action_evs[a];
        }
    }
    for (std::size_t a = 0; a < actions; ++a) {
        EXPECT_NEAR(stats.frequency[a], taken[a] / weight, 1e-5) << a;
        EXPECT_NEAR(snapshot.root_action_frequencies[a], taken[a] / weight, 1e-5) << a;
        EXPECT_NEAR(snapshot.nodes[0].actions[a].frequency, taken[a] / weight, 1e-5) << a;
        EXPECT_NEAR(stats.combos[a], taken[a], 1e-5) << a;
        if (taken[a] > 0.0) {
            EXPECT_NEAR(stats.ev[a], ev_sum[a] / taken[a], 0.5) << a;  // hundredths
        }
    }
    const HandStrategyResult grid = session.node_hand_strategy(0);
    ASSERT_TRUE(grid.ok);
    EXPECT_FLOAT_EQ(std::accumulate(grid.weights.begin(), grid.weights.end(), 0.0f), 3.0f);
    const HandBucketsResult buckets = session.node_hand_buckets(0);
    ASSERT_TRUE(buckets.ok);
    double bucketed = 0.0;
    for (const HandBucketRecord& b : buckets.buckets) {
        bucketed += b.combos;
    }
    EXPECT_NEAR(bucketed, 3.0, 1e-9);
}

// OOP holds AhAc or AdAs: on the river As, AdAs is dead and AhAc meets
// only IP's aces of hearts, so neither seat has a possible combo there. The
// node's lists are empty and its statistics count nothing.
TEST(HandMatchups, ASeatWithoutAPossibleComboHasEmptyLists) {
    test::Solved s(ace_of_hearts_spot("AhAc, AdAs"));
    ASSERT_TRUE(s.state);
    const quendal::CardCode as = quendal::parse_card("As");
    const std::size_t node = s.find([&](const quendal::NodeState& n) {
        return n.type == quendal::kDecisionNode && n.player == 0 && n.river == as && n.pot == 2000;
    });
    ASSERT_LT(node, s.game().nodes().size());

    const HandCombosResult combos = s.session.node_hand_combos(node);
    ASSERT_TRUE(combos.ok);
    EXPECT_TRUE(combos.rows.empty());
    for (const bool ip : {false, true}) {
        const HandCombosResult seat = s.session.node_seat_hand_combos(node, ip);
        ASSERT_TRUE(seat.ok);
        EXPECT_TRUE(seat.rows.empty()) << ip;
    }
    const ActionStatsResult stats = s.session.node_action_stats(node);
    ASSERT_TRUE(stats.ok);
    EXPECT_EQ(stats.frequency, std::vector<float>(stats.labels.size(), 0.0f));
    EXPECT_EQ(stats.combos, std::vector<double>(stats.labels.size(), 0.0));
    const HandStrategyResult grid = s.session.node_hand_strategy(node);
    ASSERT_TRUE(grid.ok);
    EXPECT_EQ(grid.weights, std::vector<float>(169, 0.0f));
    const HandBucketsResult buckets = s.session.node_hand_buckets(node);
    ASSERT_TRUE(buckets.ok);
    EXPECT_TRUE(buckets.buckets.empty());
}

// With a stack of one chip OOP moves all-in with every ace IP's hands leave
// it; only its aces of hearts, which cannot be dealt, check. The check
// reaches IP with no possible OOP hand, so no deal gets there: IP's hands
// meet OOP's range, not the aces of hearts, and keep their rows.
TEST(HandMatchups, OpponentHandsThatCannotBeDealtBlockNothing) {
    SolveConfig config = ace_of_hearts_spot("AA");
    config.board = "Kh9h4c";
    config.starting_street = "flop";
    config.starting_pot = 1000;
    config.effective_stack = 100;
    config.max_iterations = 25;
    test::Solved s(config);
    ASSERT_TRUE(s.state);
    const ActionStatsResult root = s.session.node_action_stats(0);
    ASSERT_TRUE(root.ok);
    ASSERT_EQ(root.codes.front(), "check");
    ASSERT_EQ(root.frequency.front(), 0.0f);
    const std::uint64_t after_check = s.game().nodes()[0].children.front();
    EXPECT_EQ(combos_of(s.session.node_hand_combos(after_check)),
              std::set<std::string>({"AhJh", "AhQh"}));
}

// Which of OOP's hands have a matchup against IP's, whether OOP's hands
// get to the node (a deal does) or none does (IP's range counts); and,
// where none does, how often OOP checks: the plain mean over the hands with
// a matchup.
TEST(HandMatchups, HandsWithAMatchupByTheirCards) {
    const struct {
        const char* name;
        const char* oop;
        const char* ip;
        std::set<std::string> matched;
        std::map<std::string, float> check;  // each OOP hand's probability of checking
        float frequency;
    } rows[] = {
        {"two hands apart meet no hand holding a card of each",
         "AsJh, 2c2d",
         "AsQs, JhTh",
         {"2c2d"},
         {{"AsJh", 1.0f}, {"2c2d", 0.0f}},
         0.0f},
        {"a combo the opponent also holds meets the opponent's others",
         "AsKs, 2c2d",
         "AsKs, QhJh",
         {"AsKs", "2c2d"},
         {{"AsKs", 1.0f}, {"2c2d", 0.0f}},
         0.5f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const quendal::CardContext ctx(
            make_board("Kd8c5h"), {quendal::parse_range(row.oop), quendal::parse_range(row.ip)});
        const quendal::PocketList& pockets = ctx.pockets[0];
        const std::size_t hands = pockets.size();
        ASSERT_EQ(hands, row.check.size());
        std::vector<std::string> names;
        std::vector<float> strategy(2 * hands);  // check, bet
        for (std::size_t h = 0; h < hands; ++h) {
            names.push_back(sorted_pair(quendal::card_to_string(quendal::pocket_low(pockets[h])),
                                        quendal::card_to_string(quendal::pocket_high(pockets[h]))));
            ASSERT_TRUE(row.check.contains(names[h])) << names[h];
            strategy[h] = row.check.at(names[h]);
            strategy[hands + h] = 1.0f - strategy[h];
        }
        const std::vector<float> ip_reach(ctx.pockets[1].size(), 1.0f);
        for (const float reach : {1.0f, 0.0f}) {
            const Matchups matchups(ctx, 0, std::vector<float>(hands, reach), ip_reach,
                                    ctx.dead_mask);
            std::set<std::string> matched;
            for (std::size_t h = 0; h < hands; ++h) {
                if (matchups(h)) {
                    matched.insert(names[h]);
                }
            }
            EXPECT_EQ(matched, row.matched) << "OOP's reach " << reach;
            if (reach == 0.0f) {
                EXPECT_EQ(reach_weighted_frequencies(strategy, 2, hands,
                                                     std::vector<double>(hands, 0.0), matchups),
                          (std::vector<float>{row.frequency, 1.0f - row.frequency}));
            }
        }
    }
}

}  // namespace
}  // namespace quendal_app
