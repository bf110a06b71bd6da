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
// close came. A delay written `final+MS` is MS after the solve reports that
// it finalises (the solve then runs 2 iterations), and that line adds a
// clear at that moment followed 300 ms later by a start of the same spot, as
// New Project and then F5 do: what the start said, whether it ran, and when.
//
// With --rising, the spot is started on a machine whose free memory is
// FROM_MB when the start is pressed and TO_MB from the moment the start's
// own count of the spot answers, as when another program ends meanwhile:
// one JSON line with the spot's whole figure, the limits it was counted up
// to, and whether it ran or was refused.
//
//   controller_bench SPOT [THREADS] [MAX_ITERATIONS]
//   controller_bench --cancel SPOT [THREADS] [DELAY_MS,DELAY_MS,...]
//   controller_bench --rising SPOT FROM_MB TO_MB [THREADS]
#include "app/app_controller.h"
#include "app/platform_info.h"
#include "app/solve_config_map.h"
#include "bench_machine.h"
#include "bench_spots.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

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

// Waits for the moment `when` names after a start: DELAY_MS, or MS after the
// first "Finalizing" report for `final+MS`.
void waitForMoment(const quendal_app::AppController& controller, const QString& when) {
    if (!when.startsWith("final+")) {
        runFor(when.toLongLong(), [] { return false; });
        return;
    }
    runFor(600000, [&] { return controller.statusText().startsWith("Finalizing"); });
    runFor(when.mid(6).toLongLong(), [] { return false; });
}

// A clear at the moment `when` names, and a start of the same spot 300 ms
// later: what the start call left in the status, whether the solve ran, how
// long after the start call it ran, and the status it ended with.
void clearAndStart(const QVariantMap& cfg, const QString& when) {
    quendal_app::AppController controller;
    controller.startSolveWithConfig(cfg);
    waitForMoment(controller, when);
    const QString clearedIn = controller.statusText();
    controller.clearResults();
    runFor(300, [] { return false; });
    QElapsedTimer clock;
    clock.start();
    controller.startSolveWithConfig(cfg);
    const QString said = controller.statusText();
    runFor(600000, [&] { return controller.running() || !controller.startPending(); });
    const bool ran = controller.running();
    const qint64 ranAfterMs = ran ? clock.elapsed() : -1;
    if (ran) {
        runFor(600000, [&] { return !controller.running(); });
    }
    std::printf(
        "{\"when\":%s,\"cleared_in\":%s,\"start_said\":%s,\"ran\":%s,\"ran_after_ms\":%lld,"
        "\"ended\":%s,\"commit\":%s}\n",
        json_string(when.toStdString()).c_str(), json_string(clearedIn.toStdString()).c_str(),
        json_string(said.toStdString()).c_str(), ran ? "true" : "false",
        static_cast<long long>(ranAfterMs),
        json_string(controller.statusText().toStdString()).c_str(),
        json_string(git_commit()).c_str());
    std::fflush(stdout);
}

// A cancel and a close, each at the moment `when` names after a start of its own.
void cancelAndClose(const QVariantMap& cfg, const QString& when) {
    QString cancelledIn, cancelEnd;
    qint64 cancelMs = -1;
    {
        quendal_app::AppController controller;
        controller.startSolveWithConfig(cfg);
        waitForMoment(controller, when);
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
    waitForMoment(*controller, when);
    const QString closedIn = controller->statusText();
    const double cpuBefore = process_cpu_ms();
    QElapsedTimer clock;
    clock.start();
    controller.reset();
    const qint64 closeMs = clock.elapsed();
    const double closeCpuMs = process_cpu_ms() - cpuBefore;
    std::printf(
        "{\"delay_ms\":%s,\"cancelled_in\":%s,\"cancel_ms\":%lld,\"cancel_status\":%s,"
        "\"closed_in\":%s,\"close_ms\":%lld,\"close_cpu_ms\":%.0f,\"commit\":%s}\n",
        json_string(when.toStdString()).c_str(), json_string(cancelledIn.toStdString()).c_str(),
        static_cast<long long>(cancelMs), json_string(cancelEnd.toStdString()).c_str(),
        json_string(closedIn.toStdString()).c_str(), static_cast<long long>(closeMs), closeCpuMs,
        json_string(git_commit()).c_str());
    std::fflush(stdout);
}

// The spot started with `fromBytes` free, and `toBytes` free from the moment
// its own count answers.
int startWithRisingMemory(const QVariantMap& cfg, const quendal_app::SolveConfig& config,
                          std::uint64_t fromBytes, std::uint64_t toBytes) {
    const std::optional<quendal_app::SolveMemoryEstimate> whole =
        quendal_app::SolveSession::estimate_solve_memory(config, nullptr);
    struct Machine {
        std::mutex mutex;
        std::uint64_t total = 0;
        std::uint64_t available = 0;
        std::vector<std::uint64_t> limits;
    };
    auto machine = std::make_shared<Machine>();
    const std::optional<quendal_app::PhysicalMemory> real = quendal_app::physical_memory();
    machine->total = real ? real->total_bytes : 16ull << 30;
    machine->available = fromBytes;
    quendal_app::ControllerEnvironment env;
    env.memory = [machine] {
        const std::lock_guard lock(machine->mutex);
        return std::optional<quendal_app::PhysicalMemory>(
            quendal_app::PhysicalMemory{machine->total, machine->available});
    };
    env.estimate = [machine, toBytes](const quendal_app::SolveConfig& c, std::uint64_t limit,
                                      const std::atomic<bool>* stop, std::string* error) {
        auto figure = quendal_app::SolveSession::estimate_solve_memory(c, error, limit, stop);
        const std::lock_guard lock(machine->mutex);
        machine->limits.push_back(limit);
        machine->available = toBytes;
        return figure;
    };
    quendal_app::AppController controller(env);
    controller.startSolveWithConfig(cfg);
    runFor(600000, [&] { return controller.running() || !controller.startPending(); });
    const bool ran = controller.running();
    const QString status = controller.statusText();
    if (ran) {
        controller.cancelSolve();
        runFor(600000, [&] { return !controller.running(); });
    }
    QStringList limits;
    {
        const std::lock_guard lock(machine->mutex);
        for (const std::uint64_t limit : machine->limits) {
            limits << QString::number(limit / 1e6, 'f', 1);
        }
    }
    std::printf(
        "{\"whole_figure_mb\":%.1f,\"with_margin_mb\":%.1f,\"free_at_start_mb\":%.1f,"
        "\"free_at_answer_mb\":%.1f,\"counted_up_to_mb\":[%s],\"ran\":%s,\"status\":%s,"
        "\"commit\":%s}\n",
        whole ? whole->total_bytes / 1e6 : 0.0,
        whole ? quendal_app::AppController::withMemoryMargin(whole->total_bytes) / 1e6 : 0.0,
        fromBytes / 1e6, toBytes / 1e6, qPrintable(limits.join(',')), ran ? "true" : "false",
        json_string(status.toStdString()).c_str(), json_string(git_commit()).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool cancelling = argc > 1 && QString(argv[1]) == "--cancel";
    const bool rising = argc > 1 && QString(argv[1]) == "--rising";
    if (cancelling || rising) {
        --argc;
        ++argv;
    }
    const BenchSpot* spot = argc > 1 ? find_spot(argv[1]) : nullptr;
    if (spot == nullptr) {
        std::fprintf(stderr,
                     "usage: controller_bench SPOT [THREADS] [MAX_ITERATIONS]\n"
                     "       controller_bench --cancel SPOT [THREADS] [DELAY_MS|final+MS,...]\n"
                     "       controller_bench --rising SPOT FROM_MB TO_MB [THREADS]\n");
        for (const BenchSpot& s : bench_spots()) {
            std::fprintf(stderr, "  %s\n", s.name.c_str());
        }
        return 2;
    }
    if (rising) {
        const std::uint64_t from = argc > 2 ? std::strtoull(argv[2], nullptr, 10) * 1000000 : 0;
        const std::uint64_t to = argc > 3 ? std::strtoull(argv[3], nullptr, 10) * 1000000 : 0;
        const QVariantMap cfg = configMap(*spot, argc > 4 ? std::atoi(argv[4]) : 8, 1000);
        return startWithRisingMemory(cfg, quendal_app::buildSolveConfig(cfg, nullptr, 8), from, to);
    }
    const int threads = argc > 2 ? std::atoi(argv[2]) : 8;
    if (cancelling) {
        const QString delays = argc > 3 ? QString(argv[3]) : QString("200,500,1000,2000,4000");
        for (const QString& delay : delays.split(',')) {
            // At the last step, a solve of few iterations.
            const bool last = delay.startsWith("final+");
            const QVariantMap cfg = configMap(*spot, threads, last ? 2 : 1000);
            cancelAndClose(cfg, delay);
            clearAndStart(cfg, delay);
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
