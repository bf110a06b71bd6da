// What the held result gives back against what letting it go frees, through
// the application controller: the tests' tiny flop (Ah 8d 3c, pot 10, stack
// 10, a pot bet, which is all-in, and all-in raises; OOP "AA, 88, A8s, KQs,
// 76s", IP "33, AKs, QJs, T9s", 20 iterations) is solved, and the results
// page's queries are asked for its first NODES decision nodes: statistics,
// combos, strategy, buckets, both seats' combos, and the strategy by every
// hand bucket the node has (and by none). One JSON line: what the caches
// count, what the held result gives back (with and before the study), the
// heap in use and the resident size, then what letting the result go frees
// (the heap in use and the resident size after the result is cleared and
// the free pages handed back).
//
//   give_back_bench [NODES] [THREADS]
#include "app/app_controller.h"
#include "app/process_memory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

using namespace quendal_app;

namespace {

std::int64_t heap_bytes() {
    return static_cast<std::int64_t>(heap_in_use_bytes().value_or(0));
}

std::int64_t resident() {
    return static_cast<std::int64_t>(resident_memory_bytes().value_or(0));
}

double mb(std::int64_t bytes) {
    return bytes / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int threads = argc > 2 ? std::atoi(argv[2]) : 2;
    QVariantMap cfg{{"board", "Ah8d3c"},
                    {"starting_pot", 10.0},
                    {"effective_stack", 10.0},
                    {"max_iterations", 20},
                    {"target_exploitability", 0.0},
                    {"thread_count", threads},
                    {"oop_range", "AA, 88, A8s, KQs, 76s"},
                    {"ip_range", "33, AKs, QJs, T9s"}};
    for (const char* seat : {"oop", "ip"}) {
        for (const char* street : {"flop", "turn", "river"}) {
            const QString prefix = QString("%1_%2").arg(seat, street);
            cfg[prefix + "_bet_sizes"] = "100";
            cfg[prefix + "_raise_sizes"] = "a";
        }
    }
    AppController c;
    release_free_heap();
    const std::int64_t heapBefore = heap_bytes();
    const std::int64_t residentBefore = resident();
    c.startSolveWithConfig(cfg);
    QElapsedTimer clock;
    clock.start();
    while ((c.running() || c.startPending()) && clock.elapsed() < 600000) {
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (c.statusText() != "Done") {
        std::fprintf(stderr, "solve: %s\n", qPrintable(c.statusText()));
        return 1;
    }
    const std::int64_t solveGivesBack =
        static_cast<std::int64_t>(c.resultsReclaimableMemoryBytes());
    int studied = 0;
    int bucketsAsked = 0;
    for (int n = 0; n < c.treeNodeCount() && studied < wanted; ++n) {
        if (c.nodeMeta(n)["nodeType"].toString() != "decision") {
            continue;
        }
        ++studied;
        c.nodeActionStats(n);
        c.nodeHandCombos(n);
        c.nodeHandStrategy(n);
        c.nodeSeatHandCombos(n, "OOP");
        c.nodeSeatHandCombos(n, "IP");
        c.nodeHandStrategyReach169(n, "");
        for (const QVariant& bucket : c.nodeHandBuckets(n)) {
            c.nodeHandStrategyReach169(n, bucket.toMap().value("name").toString());
            ++bucketsAsked;
        }
        app.processEvents();
    }
    // Let the results computed ahead arrive.
    clock.restart();
    while (!c.resultsAhead().idle() && clock.elapsed() < 60000) {
        app.processEvents(QEventLoop::AllEvents, 10);
    }
    const std::int64_t givesBack = static_cast<std::int64_t>(c.resultsReclaimableMemoryBytes());
#ifdef GIVE_BACK_BENCH_NO_CACHE_COUNT
    // Builds without the caches' own figure: the give-back was their count
    // on top of the solve's.
    const std::int64_t cachesCount = givesBack - solveGivesBack;
#else
    const std::int64_t cachesCount = static_cast<std::int64_t>(c.nodeCachesBytes());
#endif
    const int nodes = c.treeNodeCount();
    const std::int64_t heapHeld = heap_bytes();
    const std::int64_t residentHeld = resident();
    c.clearResults();
    release_free_heap();
    const std::int64_t heapAfter = heap_bytes();
    const std::int64_t residentAfter = resident();
    std::printf(
        "{\"spot\":\"tiny-flop\",\"nodes\":%d,\"studied\":%d,\"buckets_asked\":%d,"
        "\"solve_gives_back_mb\":%.1f,\"caches_count_mb\":%.1f,\"gives_back_mb\":%.1f,"
        "\"heap_grew_mb\":%.1f,\"resident_mb\":%.1f,\"resident_grew_mb\":%.1f,"
        "\"letting_go_frees_heap_mb\":%.1f,\"letting_go_frees_resident_mb\":%.1f}\n",
        nodes, studied, bucketsAsked, mb(solveGivesBack), mb(cachesCount), mb(givesBack),
        mb(heapHeld - heapBefore), mb(residentHeld), mb(residentHeld - residentBefore),
        mb(heapHeld - heapAfter), mb(residentHeld - residentAfter));
    return 0;
}
