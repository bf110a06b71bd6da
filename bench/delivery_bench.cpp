// Solves a spot through the application controller, then solves it again
// with the first result still held (as a re-solve does), and reports how long
// each start call held the GUI thread, how long the GUI thread was ever kept
// from its event loop otherwise (a 1 ms timer measures the gaps), and the
// memory of the per-node results it keeps. The first start finds no published
// memory estimate and waits for a count of its spot on another thread (a
// start pressed before the set-up page's estimate came back); the second
// finds the estimate the set-up page would have asked for.
//
//   delivery_bench [ITERATIONS] [THREADS] [PROJECT_PATH]   (the realistic flop spot)
//
// With a project path it also saves the result there (after asking the root's
// queries) and loads it into a fresh controller, timing both and measuring
// the peak memory each adds.
#include "app/app_controller.h"
#include "bench_machine.h"
#include "controller_spots.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

long statusKib(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
        }
    }
    return -1;
}

// Runs `body` and returns its milliseconds and the peak resident memory it
// added, in MiB.
template <typename Body>
std::pair<qint64, double> measured(const Body& body) {
    quendal::bench::reset_peak_memory();
    const long base = statusKib("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    body();
    const qint64 ms = timer.elapsed();
    return {ms, (statusKib("VmHWM:") - base) / 1024.0};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int iterations = argc > 1 ? std::atoi(argv[1]) : 3;
    const int threads = argc > 2 ? std::atoi(argv[2]) : 8;
    const QVariantMap cfg = quendal::bench::flop_spot_map(iterations, threads);
    quendal_app::AppController controller;
    QElapsedTimer clock, sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    qint64 deliveryMs = -1;
    QElapsedTimer finalizing;
    QObject::connect(&controller, &quendal_app::AppController::statusTextChanged, [&] {
        if (controller.statusText() == "Finalizing: building result snapshot...") {
            finalizing.start();
        }
    });
    QObject::connect(&controller, &quendal_app::AppController::runningChanged, [&] {
        if (!controller.running()) {
            deliveryMs = finalizing.isValid() ? finalizing.elapsed() : -1;
            app.quit();
        }
    });
    // Each start call is timed on its own; the gaps are measured between them.
    qint64 startMs[2] = {0, 0};
    clock.start();
    ticker.start();
    for (qint64& ms : startMs) {
        if (&ms == &startMs[1]) {
            QEventLoop wait;
            QObject::connect(&controller, &quendal_app::AppController::solveRequiredMemoryChanged,
                             &wait, &QEventLoop::quit);
            QTimer::singleShot(10000, &wait, &QEventLoop::quit);
            controller.requestSolveMemoryEstimate(cfg);
            wait.exec();
        }
        QElapsedTimer start;
        start.start();
        controller.startSolveWithConfig(cfg);
        ms = start.elapsed();
        sinceTick.restart();
        // The start waits for its memory figure, counted on another thread.
        while (controller.startPending()) {
            app.processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        if (controller.running()) {
            app.exec();
        }
    }
    const auto records = controller.nodeRecords();
    if (argc > 3) {
        const QUrl project = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[3]));
        controller.nodeHandStrategy(0);
        controller.nodeHandCombos(0);
        controller.nodeHandBuckets(0);
        controller.nodeActionStats(0);
        bool saved = false;
        const auto save = measured([&] { saved = controller.saveProject(project, {}); });
        quendal_app::AppController reader;
        QVariantMap loaded;
        const auto load = measured([&] { loaded = reader.loadProject(project); });
        std::printf(
            "{\"project_bytes\":%lld,\"saved\":%s,\"save_ms\":%lld,\"save_peak_mib\":%.1f,"
            "\"loaded\":%s,\"load_ms\":%lld,\"load_peak_mib\":%.1f,\"loaded_nodes\":%d}\n",
            static_cast<long long>(QFileInfo(project.toLocalFile()).size()),
            saved ? "true" : "false", static_cast<long long>(save.first), save.second,
            loaded["ok"].toBool() ? "true" : "false", static_cast<long long>(load.first),
            load.second, reader.treeNodeCount());
    }
    std::printf(
        "{\"nodes\":%d,\"iterations\":%d,\"threads\":%d,\"wall_ms\":%lld,\"counting_start_ms\":%"
        "lld,"
        "\"resolve_start_ms\":%lld,\"longest_gui_gap_ms\":%lld,\"snapshot_to_result_ms\":%lld,"
        "\"records_bytes\":%zu,\"status\":\"%s\"}\n",
        controller.treeNodeCount(), iterations, threads, static_cast<long long>(clock.elapsed()),
        static_cast<long long>(startMs[0]), static_cast<long long>(startMs[1]),
        static_cast<long long>(longestGap), static_cast<long long>(deliveryMs),
        records ? records->memory_bytes() : 0, qPrintable(controller.statusText()));
    return 0;
}
