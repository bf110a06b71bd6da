// Solves a bench spot through the application controller, as the interface
// starts it, and prints one JSON line: the wall time on the GUI thread from
// the start to the result, the finalizing time, iterations, exploitability
// and peak memory. The engine's Game for the spot is built first (and freed)
// to check that the controller solves the same tree.
//
// With --cancel, the spot's solve is started and, DELAY_MS later, cancelled
// (the time until the controller no longer runs), then started in a fresh
// controller and, as long after the start, the controller destroyed (the
// time the destructor takes, and the processor time of the process in it);
// one JSON line per delay, with the status shown when the cancel or the
// close came.
//
//   controller_bench SPOT [THREADS] [MAX_ITERATIONS]
//   controller_bench --cancel SPOT [THREADS] [DELAY_MS,DELAY_MS,...]
#include "app/app_controller.h"
#include "bench_machine.h"
#include "bench_spots.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace quendal;
using namespace quendal::bench;

namespace {

// The session measures exploitability every this many iterations.
constexpr int kSessionMeasureEvery = 50;

const char* const kStreetNames[] = {"flop", "turn", "river"};

// The spot's sizes as typed in the interface (the bench spots use pot
// fractions and all-in only).
QString sizing_text(const std::vector<BetSize>& sizes) {
    QStringList tokens;
    for (const BetSize& size : sizes) {
        tokens << (size.kind == kAllIn ? QString("a")
                                       : QString("%1%").arg(size.value * 100.0, 0, 'g', 6));
    }
    return tokens.join(", ");
}

// The node count of the engine's Game for the spot, built as spot_bench does.
std::size_t engine_node_count(const BenchSpot& spot) {
    CardContext context(board_from_text(spot.board),
                        {parse_range(spot.oop_range), parse_range(spot.ip_range)});
    return Game(spot.config, std::move(context)).nodes().size();
}

// The configuration map the interface builds for the spot.
QVariantMap configMap(const BenchSpot& spot, int threads, int maxIterations) {
    // The interface's units: chips (the controller keeps hundredths), the
    // target in chips (the interface turns its percentage of the pot into
    // chips), the rake in percent and its cap in chips.
    const TreeConfig& tree = spot.config;
    const double pot = tree.starting_pot / 100.0;
    QVariantMap cfg{{"board", QString::fromStdString(spot.board)},
                    {"starting_street", kStreetNames[tree.start_street]},
                    {"starting_pot", pot},
                    {"effective_stack", tree.effective_stack / 100.0},
                    {"rake_percent", tree.rake_rate * 100.0},
                    {"rake_cap", tree.rake_cap / 100.0},
                    {"max_iterations", maxIterations},
                    {"target_exploitability", pot * 0.003},
                    {"thread_count", threads},
                    {"oop_range", QString::fromStdString(spot.oop_range)},
                    {"ip_range", QString::fromStdString(spot.ip_range)}};
    const StreetConfig* streets[] = {&tree.flop, &tree.turn, &tree.river};
    for (int i = 0; i < 3; ++i) {
        for (const char* seat : {"oop", "ip"}) {
            const StreetSizes& sizes = seat[0] == 'o' ? streets[i]->oop : streets[i]->ip;
            const QString prefix = QString("%1_%2").arg(seat, kStreetNames[i]);
            cfg[prefix + "_bet_sizes"] = sizing_text(sizes.bets);
            cfg[prefix + "_raise_sizes"] = sizing_text(sizes.raises);
            cfg[prefix + "_add_all_in"] = false;
            // The engine without lead sizes leads with the bet sizes, as the
            // session does unless leads are turned off.
            cfg[prefix + "_dont_donk"] = false;
        }
    }
    return cfg;
}

// Runs the event loop for `ms` milliseconds, or until `done`.
template <typename Done>
void runFor(qint64 ms, const Done& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// A cancel and a close, each `delayMs` after a start of its own.
void cancelAndClose(const QVariantMap& cfg, qint64 delayMs) {
    QString cancelledIn, cancelEnd;
    qint64 cancelMs = -1;
    {
        quendal_app::AppController controller;
        controller.startSolveWithConfig(cfg);
        runFor(delayMs, [] { return false; });
        cancelledIn = controller.statusText();
        QElapsedTimer clock;
        clock.start();
        controller.cancelSolve();
        runFor(600000, [&] { return !controller.running(); });
        cancelMs = clock.elapsed();
        cancelEnd = controller.statusText();
    }
    auto controller = std::make_unique<quendal_app::AppController>();
    controller->startSolveWithConfig(cfg);
    runFor(delayMs, [] { return false; });
    const QString closedIn = controller->statusText();
    const double cpuBefore = process_cpu_ms();
    QElapsedTimer clock;
    clock.start();
    controller.reset();
    const qint64 closeMs = clock.elapsed();
    const double closeCpuMs = process_cpu_ms() - cpuBefore;
    std::printf(
        "{\"delay_ms\":%lld,\"cancelled_in\":%s,\"cancel_ms\":%lld,\"cancel_status\":%s,"
        "\"closed_in\":%s,\"close_ms\":%lld,\"close_cpu_ms\":%.0f,\"commit\":%s}\n",
        static_cast<long long>(delayMs), json_string(cancelledIn.toStdString()).c_str(),
        static_cast<long long>(cancelMs), json_string(cancelEnd.toStdString()).c_str(),
        json_string(closedIn.toStdString()).c_str(), static_cast<long long>(closeMs), closeCpuMs,
        json_string(git_commit()).c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool cancelling = argc > 1 && QString(argv[1]) == "--cancel";
    if (cancelling) {
        --argc;
        ++argv;
    }
    const BenchSpot* spot = argc > 1 ? find_spot(argv[1]) : nullptr;
    if (spot == nullptr) {
        std::fprintf(stderr,
                     "usage: controller_bench SPOT [THREADS] [MAX_ITERATIONS]\n"
                     "       controller_bench --cancel SPOT [THREADS] [DELAY_MS,...]\n");
        for (const BenchSpot& s : bench_spots()) {
            std::fprintf(stderr, "  %s\n", s.name.c_str());
        }
        return 2;
    }
    const int threads = argc > 2 ? std::atoi(argv[2]) : 8;
    if (cancelling) {
        const QString delays = argc > 3 ? QString(argv[3]) : QString("200,500,1000,2000,4000");
        const QVariantMap cfg = configMap(*spot, threads, 1000);
        for (const QString& delay : delays.split(',')) {
            cancelAndClose(cfg, delay.toLongLong());
        }
        return 0;
    }
    const int maxIterations = argc > 3 ? std::atoi(argv[3]) : 1000;
    const std::size_t engineNodes = engine_node_count(*spot);

    const QVariantMap cfg = configMap(*spot, threads, maxIterations);

    reset_peak_memory();
    quendal_app::AppController controller;
    QElapsedTimer clock, finalizing;
    qint64 wallMs = -1, finalizingMs = -1;
    QObject::connect(&controller, &quendal_app::AppController::statusTextChanged, [&] {
        if (controller.statusText().startsWith("Finalizing")) {
            finalizing.start();
        }
    });
    QObject::connect(&controller, &quendal_app::AppController::runningChanged, [&] {
        if (!controller.running()) {
            wallMs = clock.elapsed();
            finalizingMs = finalizing.isValid() ? finalizing.elapsed() : -1;
            app.quit();
        }
    });
    clock.start();
    controller.startSolveWithConfig(cfg);
    // The start waits for its memory figure, counted on another thread.
    while (controller.startPending()) {
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (controller.running()) {
        app.exec();
    }
    const long peakKib = peak_memory_kib();
    const int nodes = controller.treeNodeCount();
    if (static_cast<std::size_t>(nodes) != engineNodes) {
        std::fprintf(stderr,
                     "controller_bench: MISMATCH: the controller's tree has %d nodes, the "
                     "engine's Game %zu\n",
                     nodes, engineNodes);
    }
    const double pct =
        controller.resultStartingPot() > 0
            ? 100.0 * controller.resultExploitability() / controller.resultStartingPot()
            : 0.0;
    std::printf(
        "{\"spot\":\"%s\",\"threads\":%d,\"nodes\":%d,\"engine_nodes\":%zu,\"iterations\":%d,"
        "\"exploitability_pct\":%.4f,\"wall_s\":%.2f,\"finalizing_ms\":%lld,"
        "\"measure_every\":%d,\"peak_kib\":%ld,\"status\":%s,\"commit\":%s}\n",
        spot->name.c_str(), threads, nodes, engineNodes, controller.resultIterations(), pct,
        wallMs / 1000.0, static_cast<long long>(finalizingMs), kSessionMeasureEvery, peakKib,
        json_string(controller.statusText().toStdString()).c_str(),
        json_string(git_commit()).c_str());
    return static_cast<std::size_t>(nodes) == engineNodes ? 0 : 1;
}
