/*
 * Tests the memory figure that SolveSession::estimate_solve_memory gives for a spot. The figure is
 * checked against the game that test::Solved really builds from the same config, and against what
 * a fresh process measures the tiny flop's solve to hold. Other tests pass a byte limit or a stop
 * flag, after which the result must be marked at_least and hold only a partial count. Configs that
 * cannot be built must give no figure and put the reason in the error string.
 */
#include "session/memory_estimate.h"

#include "address_space_limit.h"
#include "scoped_env.h"
#include "session/sizing_text.h"
#include "session/solve_session.h"
#include "session/spot_inputs.h"
#include "session_fixtures.h"

#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace quendal_app {
namespace {

// The memory the game and engine of the tiny flop's solve hold once run, as
// a fresh process measures it (a fork would reuse this process's freed heap).
long solve_memory_kib() {
    // The probe command must print one integer, a count of KiB, on its standard output; if it
    // cannot be started, the result is -1.
    FILE* probe = popen(SOLVE_MEMORY_PROBE, "r");
    if (probe == nullptr) {
        return -1;
    }
    long kib = -1;
    // Anything other than exactly one converted number, including an empty output, leaves -1,
    // which the caller's ASSERT_GT rejects.
    if (std::fscanf(probe, "%ld", &kib) != 1) {
        kib = -1;
    }
    // The child's exit status is ignored, so only the number it printed counts.
    pclose(probe);
    return kib;
}

// Each fixture is estimated without building and then built for real, so every count can be
// compared field by field.
TEST(MemoryEstimate, CountsTheTreeTheGameBuilds) {
    for (const SolveConfig& config :
         {test::river_fixture(), test::turn_fixture(), test::tiny_flop_fixture()}) {
        std::string error;
        const auto estimate = SolveSession::estimate_solve_memory(config, &error);
        ASSERT_TRUE(estimate.has_value()) << error;
        test::Solved solved(config);
        const auto& game = solved.game();
        EXPECT_EQ(estimate->node_count, game.nodes().size());
        std::uint64_t decisions = 0, solver = 0;
        for (const auto& node : game.nodes()) {
            // Only decision nodes that have actions hold solver storage: 8 bytes per action per
            // hand of the acting player. For example, 3 actions with 100 hands gives 2400 bytes.
            if (node.type == quendal::kDecisionNode && !node.actions.empty()) {
                ++decisions;
                solver += 8 * node.actions.size() * game.card_context().pockets[node.player].size();
            }
        }
        EXPECT_EQ(estimate->decision_node_count, decisions);
        EXPECT_EQ(estimate->solver_bytes, solver);
        EXPECT_EQ(estimate->oop_hand_count, game.card_context().pockets[0].size());
        EXPECT_EQ(estimate->ip_hand_count, game.card_context().pockets[1].size());
        EXPECT_EQ(estimate->card_context_bytes, game.card_context().memory_bytes());
        // Counted without building, the figures are those of the built plan.
        const SolveMemoryEstimate built =
            measure_solve_memory(game.card_context(), game.plan(), config.compact_storage);
        EXPECT_EQ(estimate->tree_bytes, built.tree_bytes);
        EXPECT_EQ(estimate->total_bytes, built.total_bytes);
        EXPECT_FALSE(estimate->at_least);
        // The total is the three parts plus 10%, truncated. For example, tree 1000, card context
        // 200 and solver 800 sum to 2000, giving 2200.
        EXPECT_EQ(estimate->total_bytes,
                  static_cast<std::uint64_t>((static_cast<double>(estimate->tree_bytes) +
                                              static_cast<double>(estimate->card_context_bytes) +
                                              static_cast<double>(estimate->solver_bytes)) *
                                             1.1));

        SolveConfig compact = config;
        compact.compact_storage = true;
        const auto halved = SolveSession::estimate_solve_memory(compact, nullptr);
        ASSERT_TRUE(halved.has_value());
        // Compact storage must halve the solver part exactly and leave the tree and card-context
        // parts unchanged.
        EXPECT_EQ(halved->solver_bytes * 2, estimate->solver_bytes);
        EXPECT_EQ(halved->tree_bytes, estimate->tree_bytes);
        EXPECT_EQ(halved->card_context_bytes, estimate->card_context_bytes);
    }
}

// The figure that decides whether a solve may start is within 15% of what
// the solve really takes.
TEST(MemoryEstimate, CloseToWhatTheSolveOfTheTinyFlopHolds) {
#ifdef TESSAVAL_SANITIZED
    GTEST_SKIP() << "a sanitizer's own memory would be measured";
#endif
    const SolveConfig config = test::tiny_flop_fixture();
    const auto estimate = SolveSession::estimate_solve_memory(config, nullptr);
    ASSERT_TRUE(estimate.has_value());
    const long held_kib = solve_memory_kib();
    ASSERT_GT(held_kib, 0);
    // Converts KiB to bytes so it can be compared with total_bytes.
    const double measured = held_kib * 1024.0;
    // The estimate passes only if it lies between 85% and 115% of the measured figure.
    EXPECT_GE(static_cast<double>(estimate->total_bytes), measured * 0.85);
    EXPECT_LE(static_cast<double>(estimate->total_bytes), measured * 1.15);
}

TEST(MemoryEstimate, StopsOnlyOncePastTheLimit) {
    const SolveConfig config = test::tiny_flop_fixture();
    const auto exact = SolveSession::estimate_solve_memory(config, nullptr);
    ASSERT_TRUE(exact.has_value());
    const std::uint64_t need = exact->total_bytes;
    const struct {
        std::uint64_t limit;
        bool at_least;
    } cases[] = {{need, false}, {need + 1, false}, {need - 1, true}, {need / 2, true}, {1, true}};
    for (const auto& c : cases) {
        const auto e = SolveSession::estimate_solve_memory(config, nullptr, c.limit);
        ASSERT_TRUE(e.has_value()) << c.limit;
        EXPECT_EQ(e->at_least, c.at_least) << c.limit;
        if (c.at_least) {
            // A partial count stops once its total passes the limit, so the total is above the
            // limit yet never above the full figure.
            EXPECT_GT(e->total_bytes, c.limit);
            EXPECT_LE(e->total_bytes, need);
            EXPECT_LE(e->node_count, exact->node_count);
        } else {
            EXPECT_EQ(e->total_bytes, need);
        }
    }
}

// Wide ranges and three sizes on every street: some 180 GiB to solve, and
// about 3 GiB to hold the plan alone.
SolveConfig huge_flop() {
    SolveConfig c;
    c.board = "Ah8d3c";
    c.starting_pot = 1000;
    c.effective_stack = 10000;
    // Both seats take the same wide range.
    c.oop_range = c.ip_range = "22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32";
    // The same three bet sizes, one raise size and an all-in apply to every street of both seats.
    for (auto* seat : {&c.oop_sizing, &c.ip_sizing}) {
        for (StreetSizing& s : *seat) {
            s.bet_sizes = "25, 50, 100";
            s.raise_sizes = "60";
            s.add_all_in = true;
        }
    }
    return c;
}

TEST(MemoryEstimate, CountsASpotFarLargerThanTheAddressSpace) {
#ifdef TESSAVAL_SANITIZED
    GTEST_SKIP() << "a sanitizer's reservations do not fit an address-space limit";
#endif
    constexpr std::uint64_t kGiB = 1ull << 30;
    // Both guards restore their prior state when the test ends. Under the 2 GiB cap, the spot must
    // be counted without allocating anything near the size it describes.
    ScopedEnv workers("QUENDAL_CARDCTX_MAX_WORKERS", "2");
    ScopedAddressSpaceLimit cap(2 * kGiB);
    ASSERT_TRUE(cap.active());
    const SolveConfig config = huge_flop();
    std::string error;
    // With a 1 GiB limit, counting stops early and the result is only a lower bound.
    const auto bounded = SolveSession::estimate_solve_memory(config, &error, kGiB);
    ASSERT_TRUE(bounded.has_value()) << error;
    EXPECT_TRUE(bounded->at_least);
    EXPECT_GT(bounded->total_bytes, kGiB);
    // A limit of the largest uint64_t never stops the count, so the whole figure, over 100 GiB,
    // must still be reached under the 2 GiB cap.
    const auto whole = SolveSession::estimate_solve_memory(
        config, &error, std::numeric_limits<std::uint64_t>::max());
    ASSERT_TRUE(whole.has_value()) << error;
    EXPECT_FALSE(whole->at_least);
    EXPECT_GT(whole->total_bytes, 100 * kGiB);
    EXPECT_GT(whole->node_count, bounded->node_count);
}

// River raises that part company give a tree of 19 billion nodes within the
// bound on betting lines: its figure is counted whole, state by state, and
// a count told to stop ends at once.
TEST(MemoryEstimate, CountsAnAstronomicallyWideTreeWhole) {
    SolveConfig c;
    c.board = "KsQd7h4c2s";
    c.starting_street = "river";
    c.starting_pot = 10000;
    c.effective_stack = 75000;
    c.oop_range = "K2o, 32s";
    c.ip_range = "T9s";
    // Only the river entry, index 2, is set for each seat; the sizing strings are passed to the
    // parser as they stand.
    c.oop_sizing[2] = {"0.01%", "1%5e", false};
    c.ip_sizing[2] = {"25", "1.01x, %1e", false};
    const auto whole = SolveSession::estimate_solve_memory(c, nullptr);
    ASSERT_TRUE(whole.has_value());
    EXPECT_FALSE(whole->at_least);
    EXPECT_GT(whole->node_count, 10'000'000'000ull);
    // The flag is already set before the call, so the count ends almost at once: at_least is set
    // and fewer than 10 nodes are counted.
    const std::atomic<bool> stop{true};
    const auto stopped = SolveSession::estimate_solve_memory(
        c, nullptr, std::numeric_limits<std::uint64_t>::max(), &stop);
    ASSERT_TRUE(stopped.has_value());
    EXPECT_TRUE(stopped->at_least);
    EXPECT_LT(stopped->node_count, 10u);
}

// Turn sizes of many small steps whose lines take some 250,000 betting
// situations to judge (and are then refused): a count told to stop ends
// while they are judged, before any node is counted.
TEST(MemoryEstimate, AStopEndsTheJudgementOfTheLinesToo) {
    SolveConfig c;
    c.board = "Td9d8dQd";
    c.starting_street = "turn";
    c.starting_pot = 1932;
    c.effective_stack = 23622;
    c.oop_range = "AA";
    c.ip_range = "KK";
    c.oop_sizing[1] = {"4e, 0.001, 0%, %1e, 20c, 5e", "25,5e, 4x, 3%20e", true};
    c.ip_sizing[1] = {"66,25,0.1, 5", "0.01%, 1.01x,66,300c,%2e"};
    c.oop_sizing[2] = {"0.01%, 5000c, %1e, 0", "75,%2e, 200c, 1.05x,2.5x, 0", true, true};
    c.ip_sizing[2] = {"10, 2c, 5e", "2e, 1, 2.5x,2.5x, 100", true};
    c.ip_jam_threshold_pct = 0.0;
    std::string error;
    // Here too the stop is set beforehand, and it must end the count before a single node is
    // counted.
    const std::atomic<bool> stop{true};
    const auto stopped = SolveSession::estimate_solve_memory(
        c, &error, std::numeric_limits<std::uint64_t>::max(), &stop);
    ASSERT_TRUE(stopped.has_value()) << error;
    EXPECT_TRUE(stopped->at_least);
    EXPECT_EQ(stopped->node_count, 0u);
}

// Each broken config must return no value and write its message to error.
TEST(MemoryEstimate, FailuresGiveNoFigure) {
    std::string error;
    SolveConfig config = test::river_fixture();
    config.board.assign("AhKs");
    EXPECT_FALSE(SolveSession::estimate_solve_memory(config, &error).has_value());
    EXPECT_EQ(error, "Board must include at least a flop (6 chars, e.g. AhKsQd)");
    config = test::river_fixture();
    // Replaces the turn raise sizes with the single character "x".
    config.oop_sizing[1].raise_sizes.assign(1, 'x');
    EXPECT_FALSE(SolveSession::estimate_solve_memory(config, &error).has_value());
    EXPECT_EQ(error, "Sizing: invalid token 'x'");  // no seat or street prefix
    // A null error pointer is accepted; the call must still fail.
    EXPECT_FALSE(SolveSession::estimate_solve_memory(config, nullptr).has_value());
    config = test::river_fixture();
    // A zero pot is refused, as the message shows.
    config.starting_pot = 0;
    EXPECT_FALSE(SolveSession::estimate_solve_memory(config, &error).has_value());
    EXPECT_EQ(error, "Starting pot must be greater than 0");
}

}  // namespace
}  // namespace quendal_app
