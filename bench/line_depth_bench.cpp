// How long a betting line the program's tree walks and the solver take.
//
//   line_depth_bench stack [LINE_A LINE_B]   (lines of at most 200)
//       per walk, the stack it takes per action of a line (measured on lines
//       of LINE_A and LINE_B actions) and the longest line that fits in
//       stacks of 8 MiB and 2 MiB
//   line_depth_bench converge ITERATIONS LINE...
//       the exploitability of river chain spots whose longest line holds
//       LINE bets and raises, every 50 iterations
//
// A chain spot is a river spot whose every size is the smallest bet or raise
// ("0"): each raise adds one hundredth of a chip, so a stack of N hundredths
// gives a line of N bets and raises.
#include "core/action_plan.h"
#include "core/discounted_cfr.h"
#include "session/memory_estimate.h"
#include "session/node_reach.h"
#include "session/result_snapshot.h"
#include "session/sizing_text.h"
#include "session/spot_inputs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <pthread.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using namespace quendal;
using namespace quendal_app;

namespace {

SolveConfig chain_spot(std::int32_t line) {
    SolveConfig c;
    c.board = "KsQd7h4c2s";
    c.starting_street = "river";
    c.starting_pot = 1000;
    c.effective_stack = line;
    c.oop_range = "AA,KK,QQ,AK,72o";
    c.ip_range = "KK,QQ,JJ,AQ,T9s";
    for (int s = 0; s < 3; ++s) {
        c.oop_sizing[s] = {"0", "0", false, false};
        c.ip_sizing[s] = {"0", "0", false, false};
    }
    return c;
}

struct Spot {
    std::unique_ptr<Game> game;
    std::unique_ptr<DiscountedCfr> solver;
};

Spot solved(const SolveConfig& config, std::uint32_t iterations,
            const std::function<void(std::uint32_t, float)>& progress = {}) {
    const Board board = parse_board_text(config.board);
    Spot spot;
    spot.game = std::make_unique<Game>(solve_tree_config(config),
                                       CardContext(board, {parse_range_text(config.oop_range),
                                                           parse_range_text(config.ip_range)}));
    DiscountedCfr::Options options;
    options.max_iterations = iterations;
    options.exploitability_interval = progress ? 50 : 0;
    options.threads = 1;
    if (progress) {
        options.target_exploitability = -1.0f;  // every iteration asked for
        options.progress = [&](std::uint32_t i, float e, double) {
            if (i % 50 == 0 || i == iterations) {
                progress(i, e);
            }
        };
    }
    spot.solver = std::make_unique<DiscountedCfr>(options);
    spot.solver->run(*spot.game);
    return spot;
}

// The stack `work` takes, in bytes: run on a thread of its own whose stack
// is fresh memory, then counted from the top down to the lowest page it
// touched.
std::size_t stack_taken(const std::function<void()>& work) {
    constexpr std::size_t kSize = std::size_t{1} << 30;
    void* base = mmap(nullptr, kSize, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (base == MAP_FAILED) {
        std::perror("mmap");
        std::exit(1);
    }
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstack(&attr, base, kSize);
    pthread_t thread;
    auto* job = new std::function<void()>(work);
    pthread_create(
        &thread, &attr,
        [](void* p) -> void* {
            auto* f = static_cast<std::function<void()>*>(p);
            (*f)();
            return nullptr;
        },
        job);
    pthread_join(thread, nullptr);
    delete job;
    pthread_attr_destroy(&attr);
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident(kSize / page);
    mincore(base, kSize, resident.data());
    std::size_t lowest = resident.size();
    for (std::size_t i = 0; i < resident.size(); ++i) {
        if (resident[i] & 1) {
            lowest = i;
            break;
        }
    }
    munmap(base, kSize);
    return kSize - lowest * page;
}

// A walk over a spot's tree: `prepare` runs first (not measured), then `run`.
struct Walk {
    const char* name;
    std::function<void(const SolveConfig&)> run;
    std::function<void(const SolveConfig&)> prepare = [](const SolveConfig&) {};
};

std::vector<Walk> walks() {
    // What the result snapshot reads: a solve done beforehand.
    static Spot spot;
    return {{"tree build",
             [](const SolveConfig& c) { ActionPlan plan(solve_tree_config(c), nullptr); }},
            {"shape walk (estimate, file check)",
             [](const SolveConfig& c) {
                 const Board board = parse_board_text(c.board);
                 count_solve_memory(CardContext::size_of(board, {parse_range_text(c.oop_range),
                                                                 parse_range_text(c.ip_range)}),
                                    solve_tree_config(c), false);
             }},
            {"solver iteration and exploitability", [](const SolveConfig& c) { solved(c, 2); }},
            {"result snapshot",
             [](const SolveConfig& c) {
                 NodeParents parents(*spot.game);
                 SolveResultSnapshot snapshot;
                 fill_node_records(snapshot, *spot.game, *spot.solver, parents, c.starting_pot);
             },
             [](const SolveConfig& c) { spot = solved(c, 2); }}};
}

int stack_mode(std::int32_t a, std::int32_t b) {
    std::printf("%-38s %12s %12s %10s %10s\n", "walk", "bytes/action", "base bytes", "8 MiB",
                "2 MiB");
    for (const Walk& walk : walks()) {
        const auto taken = [&](std::int32_t line) {
            walk.prepare(chain_spot(line));
            return double(stack_taken([&] { walk.run(chain_spot(line)); }));
        };
        const double at_a = taken(a);
        const double at_b = taken(b);
        const double per = (at_b - at_a) / double(b - a);
        const double base = at_a - per * a;
        const auto fits = [&](double bytes) { return (bytes - base) / per; };
        std::printf("%-38s %12.0f %12.0f %10.0f %10.0f\n", walk.name, per, base,
                    fits(8.0 * (1 << 20)), fits(2.0 * (1 << 20)));
    }
    return 0;
}

int converge_mode(std::uint32_t iterations, const std::vector<std::int32_t>& lines) {
    for (const std::int32_t line : lines) {
        std::printf("line %d (%zu nodes):", line,
                    ActionPlan(solve_tree_config(chain_spot(line)), nullptr).node_count());
        const Spot spot = solved(chain_spot(line), iterations, [](std::uint32_t i, float e) {
            std::printf(" %u:%.4f", i, e / 100.0f);
            std::fflush(stdout);
        });
        std::printf("  final %.4f chips", spot.solver->exploitability() / 100.0f);
        // Regrets and strategy sums that are not finite, and regrets that
        // have underflowed below the least normal float.
        std::size_t nonfinite = 0;
        std::size_t underflowed = 0;
        for (const NodeInfo& node : spot.solver->node_states()) {
            for (const float v : node.regrets) {
                nonfinite += std::isfinite(v) ? 0 : 1;
                underflowed += v != 0.0f && std::fabs(v) < 1e-30f ? 1 : 0;
            }
            for (const float v : node.strategy_sums) {
                nonfinite += std::isfinite(v) ? 0 : 1;
            }
        }
        std::printf("  non-finite %zu, underflowed regrets %zu\n", nonfinite, underflowed);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "stack") {
        return stack_mode(argc > 3 ? std::atoi(argv[2]) : 20, argc > 3 ? std::atoi(argv[3]) : 200);
    }
    if (mode == "converge" && argc > 3) {
        std::vector<std::int32_t> lines;
        for (int i = 3; i < argc; ++i) {
            lines.push_back(std::atoi(argv[i]));
        }
        return converge_mode(static_cast<std::uint32_t>(std::atoi(argv[2])), lines);
    }
    std::fprintf(stderr,
                 "usage: line_depth_bench stack [LINE_A LINE_B]\n"
                 "       line_depth_bench converge ITERATIONS LINE...\n");
    return 2;
}
