// How long the betting-line count and the memory estimate take, and what
// they answer, on the spots that make them hard: long lines of small steps,
// raises that fall back to the minimum raise, and trees of billions of nodes.
// The set-up page judges lines on a smaller budget. Then, for spots whose
// sizes differ street by street, how long an estimate told to stop 0.1 s
// after it began takes to end. Last, on SPOTS generated spots of sizes of
// every kind, how the page's judgement agrees with the build's: the page
// refuses for a line it finds past the limit, and leaves to the count
// (which judges on the build's budget) what its budget cannot decide.
//
//   line_count_bench [LIMIT_GIB] [SPOTS]   (24 GiB and 8,000 spots by default)
#include "core/action_plan.h"
#include "session/solve_session.h"
#include "session/spot_inputs.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>

using namespace quendal_app;

namespace {

// A spot whose sizes are the same on every street for each seat; the ranges default to the same
// two short lists unless a spot names its own.
struct Spot {
    const char* name;
    const char* board;
    double pot, stack;
    const char *oop_bets, *oop_raises, *ip_bets, *ip_raises;
    const char* oop_range = "AA,KK,QQ,AK,72o";
    const char* ip_range = "KK,QQ,JJ,AQ,T9s";
};

// Builds the solver's config from a Spot. Pot and stack become hundredths rounded to nearest, so
// pot 46.48 gives 4648. The starting street follows the board's card count, two characters a card:
// 6 characters is 3 cards (flop), 8 is 4 (turn), and any other length falls to river.
SolveConfig config_of(const Spot& spot) {
    SolveConfig c;
    c.board = spot.board;
    const std::size_t cards = c.board.size() / 2;
    c.starting_street = cards == 3 ? "flop" : (cards == 4 ? "turn" : "river");
    c.starting_pot = static_cast<std::int32_t>(spot.pot * 100 + 0.5);
    c.effective_stack = static_cast<std::int32_t>(spot.stack * 100 + 0.5);
    c.oop_range = spot.oop_range;
    c.ip_range = spot.ip_range;
    for (int s = 0; s < 3; ++s) {
        // The same bet and raise text goes to all three streets, with both trailing flags left
        // false, so a Spot cannot express all-in or the OOP flag.
        c.oop_sizing[s] = {spot.oop_bets, spot.oop_raises, false, false};
        c.ip_sizing[s] = {spot.ip_bets, spot.ip_raises, false, false};
    }
    return c;
}

// Sizes of one seat on one street.
struct Sizes {
    // Empty texts and false flags by default, so a Sizes{} street carries no sizes at all.
    const char *bets = "", *raises = "";
    bool all_in = false, dont_donk = false;
};

// A spot whose sizes differ street by street, with an optional IP jam threshold.
struct StreetSpot {
    const char* name;
    const char* board;
    double pot, stack;
    std::array<Sizes, 3> oop, ip;  // flop, turn, river
    // Copied into the config as it stands, so std::nullopt leaves the config with no threshold.
    std::optional<double> ip_jam_pct;
    const char* oop_range = "AA,KK,QQ,AK,72o";
    const char* ip_range = "KK,QQ,JJ,AQ,T9s";
};

SolveConfig config_of(const StreetSpot& spot) {
    // Reuses the Spot conversion for board, street, pot, stack and ranges with empty sizes, then
    // overwrites each street's sizing from the per-street arrays.
    const Spot plain{spot.name, spot.board, spot.pot, spot.stack,     "",
                     "",        "",         "",       spot.oop_range, spot.ip_range};
    SolveConfig c = config_of(plain);
    for (int s = 0; s < 3; ++s) {
        const Sizes &oop = spot.oop[s], &ip = spot.ip[s];
        c.oop_sizing[s] = {oop.bets, oop.raises, oop.all_in, oop.dont_donk};
        c.ip_sizing[s] = {ip.bets, ip.raises, ip.all_in, ip.dont_donk};
    }
    c.ip_jam_threshold_pct = spot.ip_jam_pct;
    return c;
}

// Milliseconds from `start` to now on the steady clock, as a fraction, so sub-millisecond calls
// still show.
double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// A spot of random sizes of every kind (shares of the pot, chips, multiples,
// geometric, all-in) street by street, at a random depth; the same spots for
// the same seed.
SolveConfig generated_spot(std::mt19937& rng) {
    // Pools that `pick` draws from; entries may repeat within one spot's list.
    static const char* const bets[] = {"a",  "33",  "75",    "0.01%", "150c", "10", "%10e", "5e",
                                       "1c", "25c", "0.001", "4e",    "2c",   "66", "0",    "%2e"};
    static const char* const raises[] = {"1.1x", "1.3x", "2.5x",  "20c",  "50c", "1000c",
                                         "%50e", "3c",   "a",     "15",   "100", "1.01x",
                                         "%2e",  "4x",   "1.05x", "300c", "2e",  "0.01%"};
    // Joins 1 to 4 draws with commas: rng() % 4 is 0 to 3, plus one. The same size may be drawn
    // twice.
    const auto pick = [&](const auto& pool) {
        std::string text;
        for (int k = 1 + int(rng() % 4); k > 0; --k) {
            if (!text.empty()) {
                text += ',';
            }
            text += pool[rng() % std::size(pool)];
        }
        return text;
    };
    static const char* const boards[] = {"Ks4c5d", "Ks4c5d9s", "Ks4c5d9s2h"};
    // About 3 spots in 20 start on the flop; the rest split evenly between turn and river. The
    // second rng call is made only when the first does not pick the flop.
    const int street = int(rng() % 20) < 3 ? 0 : (rng() % 2 == 0 ? 1 : 2);
    SolveConfig c;
    c.board = boards[street];
    c.starting_street = street == 0 ? "flop" : (street == 1 ? "turn" : "river");
    c.oop_range = "AA,KK,QQ,AK";
    c.ip_range = "KK,QQ,JJ,AQ";
    std::uniform_real_distribution<double> pot(1.0, 100.0);
    // Depth is drawn uniformly in log space, so the stack-to-pot ratio e^depth runs from 1 to 400
    // log-uniformly. Example: pot 10 chips and depth ln 20 give a stack of 200 chips, stored as
    // 20000.
    std::uniform_real_distribution<double> depth(0.0, std::log(400.0));
    const double chips = pot(rng);
    // Truncated to hundredths, not rounded as config_of does.
    c.starting_pot = static_cast<std::int32_t>(chips * 100);
    c.effective_stack = static_cast<std::int32_t>(chips * std::exp(depth(rng)) * 100);
    for (int s = 0; s < 3; ++s) {
        // OOP goes all-in half the time and sets its last flag a quarter of the time; IP never
        // sets that flag. Braced initialisers evaluate left to right, so a seed always yields the
        // same sequence of spots.
        c.oop_sizing[s] = {pick(bets), pick(raises), rng() % 2 == 0, rng() % 4 == 0};
        c.ip_sizing[s] = {pick(bets), pick(raises), rng() % 2 == 0, false};
    }
    // A quarter of spots get an IP jam threshold of 0, 50 or 100.
    if (rng() % 4 == 0) {
        c.ip_jam_threshold_pct = double(rng() % 3) * 50.0;
    }
    return c;
}

// The page's judgement of generated spots against the build's.
void generated_spots(int count) {
    using quendal::ActionPlan;
    // Fixed seed, so every run judges the same spots.
    std::mt19937 rng(20261213);
    int judged = 0, refused_before = 0, undecided = 0, page_refuses = 0, page_takes = 0;
    int build_refuses = 0;
    double slowest_quick = 0.0, slowest_full = 0.0;
    // What the full judgement gives the lines of the spots the page refused
    // before and the build takes: a proven bound under the limit, not the
    // longest line.
    std::size_t lowest_bound = quendal::kMaxLineBetsAndRaises, highest_bound = 0;
    std::string slowest_quick_spot;
    std::string slowest_spot;
    for (int i = 0; i < count; ++i) {
        const SolveConfig config = generated_spot(rng);
        quendal::TreeConfig tree;
        // Configs the engine throws on are skipped and not counted in `judged`.
        try {
            tree = solve_tree_config(config);
        } catch (const std::exception&) {
            continue;  // sizes the engine does not read
        }
        ++judged;
        auto start = std::chrono::steady_clock::now();
        // The page's judgement: the same limit but the smaller quick state budget.
        const ActionPlan::BettingLine quick = ActionPlan::longest_betting_line(
            tree, quendal::kMaxLineBetsAndRaises, ActionPlan::kQuickLineStateBudget);
        const double quick_ms = ms_since(start);
        start = std::chrono::steady_clock::now();
        const ActionPlan::BettingLine full =
            ActionPlan::longest_betting_line(tree, quendal::kMaxLineBetsAndRaises);
        const double full_ms = ms_since(start);
        // A count at or under the limit means the build accepts the spot.
        const bool build_takes = full.count <= quendal::kMaxLineBetsAndRaises;
        build_refuses += build_takes ? 0 : 1;
        const bool quick_over = quick.count > quendal::kMaxLineBetsAndRaises;
        // Before, the page refused whatever its budget's bound refused.
        if (quick_over && build_takes) {
            ++refused_before;
            lowest_bound = std::min(lowest_bound, full.count);
            highest_bound = std::max(highest_bound, full.count);
        }
        // Now a bound past the limit on the page's budget decides nothing:
        // the count decides, on the build's budget.
        const bool left = quick_over && quick.by_bound;
        undecided += left ? 1 : 0;
        // For a left spot the page ends up agreeing with the build. So the two disagreement
        // counters can only grow from spots the quick search rejected outright (page_refuses) or
        // passed while the full search rejects them (page_takes).
        const bool page_refused = left ? !build_takes : quick_over;
        page_refuses += page_refused && build_takes ? 1 : 0;
        page_takes += !page_refused && !build_takes ? 1 : 0;
        // 96 bytes holds the board and two figures; snprintf truncates anything longer.
        char spot[96];
        std::snprintf(spot, sizeof spot, "%s, pot %.2f, stack %.2f", config.board.c_str(),
                      config.starting_pot / 100.0, config.effective_stack / 100.0);
        if (quick_ms > slowest_quick) {
            slowest_quick = quick_ms;
            slowest_quick_spot = spot;
        }
        // Only spots left to the count compete for the slowest full judgement, since those are the
        // ones that run it in practice.
        if (left && full_ms > slowest_full) {
            slowest_full = full_ms;
            slowest_spot = spot;
        }
    }
    std::printf("\n| generated spots | %d judged of %d |\n|---|---|\n", judged, count);
    std::printf("| refused by the build (budget 250,000) | %d |\n", build_refuses);
    std::printf(
        "| refused by the page's old judgement, taken by the build | %d (the full judgement's "
        "bound on their lines: %zu to %zu) |\n",
        refused_before, lowest_bound, highest_bound);
    std::printf("| left by the page's judgement to the count | %d |\n", undecided);
    std::printf("| refused by the page now, taken by the build | %d |\n", page_refuses);
    std::printf("| taken by the page now, refused by the build | %d |\n", page_takes);
    std::printf("| the page's judgement, slowest (window's thread) | %.1f ms (%s) |\n",
                slowest_quick, slowest_quick_spot.c_str());
    std::printf("| the count's judgement of a spot left to it, slowest | %.1f ms (%s) |\n",
                slowest_full, slowest_spot.c_str());
}

}  // namespace

// LIMIT_GIB and SPOTS come from argv and default to 24 and 8000. A non-numeric argument reads as
// 0.
int main(int argc, char** argv) {
    const double limit_gib = argc > 1 ? std::atof(argv[1]) : 24.0;
    const int generated = argc > 2 ? std::atoi(argv[2]) : 8000;
    // GiB to bytes: 24 × 2^30 = 25,769,803,776.
    const auto limit = static_cast<std::uint64_t>(limit_gib * (1ull << 30));
    // Ten bet sizes and eight raise sizes, the 18 sizes the spots below name.
    const char* ten = "10, 25, 33, 50, 66, 75, 100, 125, 150, 200";
    const char* eight = "2x, 2.5x, 3x, 4x, 33, 50, 100, a";
    const Spot spots[] = {
        {"chips, 2% geometric raises", "KsQd7h4c2s", 1000, 3978, "1c, 1", "%2e", "1c, 1", "%2e"},
        {"1% geometric raises", "KsQd7h4c2s", 100, 190, "1c, 0.5", "%1e", "1c, 0.5", "%1e"},
        {"a pot of a hundredth", "KsQd7h4c2s", 0.01, 1000, "0, 3e, 50%", "5e", "0, 3e, 50%", "5e"},
        {"the seats apart", "KsQd7h4c2s", 10, 95.06, "25", "10, 1c", "2c, %2e, 0.01%", "%5e"},
        {"549 in a line", "KsQd7h4c2s", 1000, 5928.18, "10, 0.01%", "1c, 0, %2e", "1, 0.01%, 3c",
         "2%3e, %10e"},
        {"190 minimum steps", "Ad2d8s7d3s", 2, 1.9, "0.001", "0.001", "0.001", "0.001"},
        {"raises that part company", "KsQd7h4c2s", 100, 986.06, "0.01%", "1%5e", "25", "1.01x,%1e",
         "K2o,32s", "T9s"},
        {"the same at stack 800", "KsQd7h4c2s", 100, 800, "0.01%", "1%5e", "25", "1.01x,%1e",
         "K2o,32s", "T9s"},
        {"18 sizes, river, SPR 300", "Ah8d3c2s9h", 10, 3000, ten, eight, ten, eight, "AA", "KK"},
        {"18 sizes, flop, SPR 100", "Ah8d3c", 10, 1000, ten, eight, ten, eight, "AA,KK", "QQ"},
        {"33, 75 / 2.5x, a, flop", "Ah8d3c", 10, 100, "33, 75", "2.5x, a", "33, 75", "2.5x, a",
         "22+, A2+, K2+, Q2+", "22+, A2+, K2+, Q2+"},
    };
    std::printf(
        "| spot | line count | its time | the set-up page's | its time | estimate (limit %.0f "
        "GiB) | its time |\n",
        limit_gib);
    std::printf("|---|---|---|---|---|---|---|\n");
    // One table row per spot. Each timing includes its own solve_tree_config call, since the tree
    // is built inside the timed span.
    const auto row = [&](const char* name, const SolveConfig& config) {
        auto start = std::chrono::steady_clock::now();
        const quendal::ActionPlan::BettingLine line =
            quendal::ActionPlan::longest_betting_line(solve_tree_config(config), 200);
        const double line_ms = ms_since(start);
        start = std::chrono::steady_clock::now();
        const quendal::ActionPlan::BettingLine quick = quendal::ActionPlan::longest_betting_line(
            solve_tree_config(config), 200, quendal::ActionPlan::kQuickLineStateBudget);
        const double quick_ms = ms_since(start);
        start = std::chrono::steady_clock::now();
        // No stop flag is passed here, so the estimate runs to its end or its refusal.
        const auto e = SolveSession::estimate_solve_memory(config, nullptr, limit);
        const double estimate_ms = ms_since(start);
        // Stays "refused" when the estimate returns nothing. Otherwise it shows bytes in GB and
        // the node count, prefixed "> " when the figure is only a lower bound.
        char figure[64] = "refused";
        if (e) {
            std::snprintf(figure, sizeof figure, "%s%.3g GB, %.3g nodes", e->at_least ? "> " : "",
                          e->total_bytes / 1e9, double(e->node_count));
        }
        std::printf("| %s | %s%zu | %.1f ms | %s%zu | %.1f ms | %s | %.1f ms |\n", name,
                    line.count > 200 ? "> 200: " : "", line.count, line_ms,
                    quick.count <= 200 ? ""
                    : quick.by_bound   ? "left to the count, bound "
                                       : "> 200: ",
                    quick.count, quick_ms, figure, estimate_ms);
    };
    for (const Spot& spot : spots) {
        row(spot.name, config_of(spot));
    }
    // The river spots of raises of three kinds: chips, percent and multiples.
    const Sizes river_oop{"25c", "1.3x, 15, 1.1x", true}, river_ip{"%10e", "3c"};
    // Each spot sizes only the streets it names; Sizes{} streets have no bets or raises.
    const StreetSpot street_spots[] = {
        {"three kinds of raises, river, stack 3866.43",
         "KsQd7h4c2s",
         46.48,
         3866.43,
         {Sizes{}, Sizes{}, river_oop},
         {Sizes{}, Sizes{}, river_ip},
         std::nullopt},
        {"the same at stack 5000",
         "KsQd7h4c2s",
         46.48,
         5000,
         {Sizes{}, Sizes{}, river_oop},
         {Sizes{}, Sizes{}, river_ip},
         std::nullopt},
        {"many small sizes, turn",
         "Td9d8dQd",
         19.32,
         236.22,
         {Sizes{}, Sizes{"4e, 0.001, 0%, %1e, 20c, 5e", "25,5e, 4x, 3%20e", true},
          Sizes{"0.01%, 5000c, %1e, 0", "75,%2e, 200c, 1.05x,2.5x, 0", true, true}},
         {Sizes{}, Sizes{"66,25,0.1, 5", "0.01%, 1.01x,66,300c,%2e"},
          Sizes{"10, 2c, 5e", "2e, 1, 2.5x,2.5x, 100", true}},
         0.0},
        {"a line of 52 the page's budget leaves to the bound, turn",
         "Ks4c5d9s",
         10,
         248.03,
         {Sizes{}, Sizes{"a", "1.1x"}, Sizes{"0.01%", "%50e"}},
         {Sizes{}, Sizes{"150c", "1000c,50c,1.1x,1.3x"}, Sizes{"a", "20c"}},
         std::nullopt},
    };
    for (const StreetSpot& spot : street_spots) {
        row(spot.name, config_of(spot));
    }
    std::printf("\n| spot | an estimate told to stop 0.1 s after it began ends after |\n");
    std::printf("|---|---|\n");
    // Times how long an estimate takes to end after being told to stop, from setting `stop` to the
    // thread's return. An estimate that ends by itself within 100 ms shows near zero.
    for (const StreetSpot& spot : street_spots) {
        const SolveConfig config = config_of(spot);
        // Shared by reference with the estimate's thread; set only after the sleep.
        std::atomic<bool> stop{false};
        std::thread estimate(
            [&] { SolveSession::estimate_solve_memory(config, nullptr, limit, &stop); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto start = std::chrono::steady_clock::now();
        stop = true;
        estimate.join();
        std::printf("| %s | %.1f ms |\n", spot.name, ms_since(start));
    }
    // Runs after both tables so its table prints last.
    generated_spots(generated);
}
