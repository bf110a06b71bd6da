// How long the betting-line count and the memory estimate take, and what
// they answer, on the spots that make them hard: long lines of small steps,
// raises that fall back to the minimum raise, and trees of billions of nodes.
// The set-up page judges lines on a smaller budget. Then, for spots whose
// sizes differ street by street, how long an estimate told to stop 0.1 s
// after it began takes to end.
//
//   line_count_bench [LIMIT_GIB]   (the estimate's limit, 24 by default)
#include "core/action_plan.h"
#include "session/solve_session.h"
#include "session/spot_inputs.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

using namespace quendal_app;

namespace {

struct Spot {
    const char* name;
    const char* board;
    double pot, stack;
    const char *oop_bets, *oop_raises, *ip_bets, *ip_raises;
    const char* oop_range = "AA,KK,QQ,AK,72o";
    const char* ip_range = "KK,QQ,JJ,AQ,T9s";
};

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
        c.oop_sizing[s] = {spot.oop_bets, spot.oop_raises, false, false};
        c.ip_sizing[s] = {spot.ip_bets, spot.ip_raises, false, false};
    }
    return c;
}

// Sizes of one seat on one street.
struct Sizes {
    const char *bets = "", *raises = "";
    bool all_in = false, dont_donk = false;
};

struct StreetSpot {
    const char* name;
    const char* board;
    double pot, stack;
    std::array<Sizes, 3> oop, ip;  // flop, turn, river
    std::optional<double> ip_jam_pct;
    const char* oop_range = "AA,KK,QQ,AK,72o";
    const char* ip_range = "KK,QQ,JJ,AQ,T9s";
};

SolveConfig config_of(const StreetSpot& spot) {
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

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    const double limit_gib = argc > 1 ? std::atof(argv[1]) : 24.0;
    const auto limit = static_cast<std::uint64_t>(limit_gib * (1ull << 30));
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
        const auto e = SolveSession::estimate_solve_memory(config, nullptr, limit);
        const double estimate_ms = ms_since(start);
        char figure[64] = "refused";
        if (e) {
            std::snprintf(figure, sizeof figure, "%s%.3g GB, %.3g nodes", e->at_least ? "> " : "",
                          e->total_bytes / 1e9, double(e->node_count));
        }
        std::printf("| %s | %s%zu | %.1f ms | %s%zu | %.1f ms | %s | %.1f ms |\n", name,
                    line.count > 200 ? "> 200: " : "", line.count, line_ms,
                    quick.count > 200 ? "> 200: " : "", quick.count, quick_ms, figure, estimate_ms);
    };
    for (const Spot& spot : spots) {
        row(spot.name, config_of(spot));
    }
    // The river spots of raises of three kinds: chips, percent and multiples.
    const Sizes river_oop{"25c", "1.3x, 15, 1.1x", true}, river_ip{"%10e", "3c"};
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
    };
    for (const StreetSpot& spot : street_spots) {
        row(spot.name, config_of(spot));
    }
    std::printf("\n| spot | an estimate told to stop 0.1 s after it began ends after |\n");
    std::printf("|---|---|\n");
    for (const StreetSpot& spot : street_spots) {
        const SolveConfig config = config_of(spot);
        std::atomic<bool> stop{false};
        std::thread estimate(
            [&] { SolveSession::estimate_solve_memory(config, nullptr, limit, &stop); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto start = std::chrono::steady_clock::now();
        stop = true;
        estimate.join();
        std::printf("| %s | %.1f ms |\n", spot.name, ms_since(start));
    }
}
