// What the held result gives back against what letting it go frees, through
// the application controller. SPOT `tiny-flop` (the default) is the tests'
// tiny flop (Ah 8d 3c, pot 10, stack 10, a pot bet, which is all-in, and
// all-in raises; OOP "AA, 88, A8s, KQs, 76s", IP "33, AKs, QJs, T9s", 20
// iterations), whose solver arrays come from the heap; `flop` is
// page_query_bench's flop (the bench's flop spot, 2 iterations), whose
// arrays are mapped apart from it. The spot is solved, and the results
// page's queries are asked for its first NODES decision nodes: statistics,
// combos, strategy, buckets, both seats' combos, and the strategy by every
// hand bucket the node has (and by none). One JSON line: what the caches
// count, what the held result gives back (with and before the study), the
// heap in use and the resident size, then what letting the result go frees
// (the heap in use and the resident size after the result is cleared and
// the free pages handed back).
//
//   give_back_bench [NODES] [THREADS] [SPOT] [DISTRIBUTIONS]
//
// With DISTRIBUTIONS, the held result is let go by a start of the same spot
// instead, 100 ms after the hand distributions of that many nodes were asked
// (the root and the decision nodes after it; 0 asks none): the line adds how
// long the start call took, the heap in use and the resident size as it
// returns, the peak resident size until the new result, and the new
// result's give-back against what letting it go frees. With `close` after
// DISTRIBUTIONS, the controller is destroyed instead, as a close does, and
// the line ends with how long that took.
//
//   give_back_bench [NODES] [THREADS] [SPOT] [DISTRIBUTIONS] [close]
#include "app/app_controller.h"
#include "app/process_memory.h"
#include "bench_machine.h"
#include "controller_spots.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace quendal_app;
using quendal::bench::peak_memory_kib;
using quendal::bench::reset_peak_memory;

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

bool solved(QCoreApplication& app, AppController& c) {
    QElapsedTimer clock;
    clock.start();
    while ((c.running() || c.startPending()) && clock.elapsed() < 600000) {
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (c.statusText() != "Done") {
        std::fprintf(stderr, "solve: %s\n", qPrintable(c.statusText()));
        return false;
    }
    return true;
}

std::int64_t gives_back(const AppController& c) {
    return static_cast<std::int64_t>(c.resultsReclaimableMemoryBytes());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int threads = argc > 2 ? std::atoi(argv[2]) : 2;
    const std::string spot = argc > 3 ? argv[3] : "tiny-flop";
    const int distributions = argc > 4 ? std::atoi(argv[4]) : -1;
    const bool closing = argc > 5 && std::string(argv[5]) == "close";
    if (spot != "tiny-flop" && spot != "flop") {
        std::fprintf(stderr,
                     "usage: give_back_bench [NODES] [THREADS] [tiny-flop|flop] [DISTRIBUTIONS] "
                     "[close]\n");
        return 2;
    }
    const QVariantMap cfg = spot == "flop" ? quendal::bench::flop_spot_map(2, threads)
                                           : quendal::bench::tiny_flop_spot_map(20, threads);
    auto controller = std::make_unique<AppController>();
    AppController& c = *controller;
    release_free_heap();
    const std::int64_t heapBefore = heap_bytes();
    const std::int64_t residentBefore = resident();
    c.startSolveWithConfig(cfg);
    if (!solved(app, c)) {
        return 1;
    }
    const std::int64_t solveGivesBack = gives_back(c);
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
    QElapsedTimer clock;
    clock.restart();
    while (!c.resultsAhead().idle() && clock.elapsed() < 60000) {
        app.processEvents(QEventLoop::AllEvents, 10);
    }
    const std::int64_t givesBack = gives_back(c);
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
    std::printf(
        "{\"spot\":\"%s\",\"nodes\":%d,\"studied\":%d,\"buckets_asked\":%d,"
        "\"solve_gives_back_mb\":%.1f,\"caches_count_mb\":%.1f,\"gives_back_mb\":%.1f,"
        "\"heap_grew_mb\":%.1f,\"resident_mb\":%.1f,\"resident_grew_mb\":%.1f,",
        spot.c_str(), nodes, studied, bucketsAsked, mb(solveGivesBack), mb(cachesCount),
        mb(givesBack), mb(heapHeld - heapBefore), mb(residentHeld),
        mb(residentHeld - residentBefore));
    if (distributions >= 0) {
        // The root, then the decision nodes after it.
        for (int n = 0, asked = 0; n < nodes && asked < distributions; ++n) {
            if (c.nodeMeta(n)["nodeType"].toString() == "decision") {
                c.nodeHandDistributions169(n);
                ++asked;
            }
        }
        clock.restart();
        while (clock.elapsed() < 100) {
            app.processEvents(QEventLoop::AllEvents, 10);
        }
        if (closing) {
            QElapsedTimer close;
            close.start();
            controller.reset();
            std::printf("\"distributions_asked\":%d,\"close_ms\":%.1f}\n", distributions,
                        close.nsecsElapsed() / 1e6);
            return 0;
        }
        reset_peak_memory();
        QElapsedTimer call;
        call.start();
        c.startSolveWithConfig(cfg);
        const double startMs = call.nsecsElapsed() / 1e6;
        // The start waits for its memory figure, counted apart, and then goes ahead.
        while (c.startPending() && call.elapsed() < 600000) {
            app.processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        const double startedMs = call.nsecsElapsed() / 1e6;
        const std::int64_t heapStarted = heap_bytes();
        const std::int64_t residentStarted = resident();
        if (!solved(app, c)) {
            return 1;
        }
        const std::int64_t peakUntilResult = std::int64_t{peak_memory_kib()} * 1024;
        const std::int64_t againGivesBack = gives_back(c);
        const std::int64_t heapAgain = heap_bytes();
        const std::int64_t residentAgain = resident();
        c.clearResults();
        release_free_heap();
        std::printf(
            "\"distributions_asked\":%d,\"start_call_ms\":%.1f,\"started_after_ms\":%.1f,"
            "\"started_heap_mb\":%.1f,"
            "\"started_resident_mb\":%.1f,\"peak_resident_mb\":%.1f,\"again_gives_back_mb\":%.1f,"
            "\"again_letting_go_frees_heap_mb\":%.1f,"
            "\"again_letting_go_frees_resident_mb\":%.1f}\n",
            distributions, startMs, startedMs, mb(heapStarted), mb(residentStarted),
            mb(peakUntilResult), mb(againGivesBack), mb(heapAgain - heap_bytes()),
            mb(residentAgain - resident()));
        return 0;
    }
    c.clearResults();
    release_free_heap();
    std::printf("\"letting_go_frees_heap_mb\":%.1f,\"letting_go_frees_resident_mb\":%.1f}\n",
                mb(heapHeld - heap_bytes()), mb(residentHeld - resident()));
    return 0;
}
