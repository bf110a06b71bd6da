// A start pressed while the set-up page's memory estimate still counts the
// spot, through the application controller: how long the start holds the GUI
// thread. The river spot with ten bets and eight raises a seat, first at a
// stack of 30 (its figure published), then at STACK: the page asks for its
// estimate, and DELAY_MS later the start comes (F5 half a second after Tab,
// the page asking 450 ms after the edit). Prints one JSON line per repeat:
// `start_call_ms` (the start call itself), `longest_gap_ms` (the longest
// time the GUI thread was kept from its event loop, a 1 ms timer measuring
// the gaps, from the start until it has started or been refused),
// `settled_ms` (from the start to then), the final status and the figure.
// With `apart`, the start is of a spot the page is not counting (as a
// node-lock re-solve while the page holds another spot): a slow river of
// three kinds of raises, the page's figure staying the stack-30 spot's.
//
//   start_bench [STACK] [DELAY_MS] [REPEATS] [apart]   (defaults 3000, 50, 3)
#include "app/app_controller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QVariantMap spotMap(double stack) {
    QVariantMap cfg{
        {"board", "Ah8d3c2s9h"},    {"starting_street", "river"}, {"starting_pot", 10.0},
        {"effective_stack", stack}, {"max_iterations", 100},      {"target_exploitability", 0.03},
        {"thread_count", 8},        {"oop_range", "AA"},          {"ip_range", "KK"}};
    for (const char* seat : {"oop", "ip"}) {
        for (const char* street : {"flop", "turn", "river"}) {
            const QString prefix = QString("%1_%2").arg(seat, street);
            const bool river = QString(street) == "river";
            cfg[prefix + "_bet_sizes"] = river ? "10, 25, 33, 50, 66, 75, 100, 125, 150, 200" : "";
            cfg[prefix + "_raise_sizes"] = river ? "2x, 2.5x, 3x, 4x, 33, 50, 100, a" : "";
        }
    }
    return cfg;
}

// A river whose count is slow: raises of chips, shares of the pot and
// multiples seldom reach the same betting state.
QVariantMap slowRiverMap() {
    QVariantMap cfg = spotMap(3866.43);
    cfg["board"] = "KsQd7h4c2s";
    cfg["starting_pot"] = 46.48;
    cfg["oop_range"] = "AA,KK,QQ,AK,72o";
    cfg["ip_range"] = "KK,QQ,JJ,AQ,T9s";
    cfg["oop_river_bet_sizes"] = "25c";
    cfg["oop_river_raise_sizes"] = "1.3x, 15, 1.1x";
    cfg["oop_river_add_all_in"] = true;
    cfg["ip_river_bet_sizes"] = "%10e";
    cfg["ip_river_raise_sizes"] = "3c";
    return cfg;
}

// Runs the event loop until `done` or `ms` pass.
template <typename Done>
void runUntil(const Done& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const double stack = argc > 1 ? std::atof(argv[1]) : 3000.0;
    const int delayMs = argc > 2 ? std::atoi(argv[2]) : 50;
    const int repeats = argc > 3 ? std::atoi(argv[3]) : 3;
    const bool apart = argc > 4 && QString(argv[4]) == "apart";
    const QString starting = QStringLiteral("Starting...");
    for (int r = 0; r < repeats; ++r) {
        quendal_app::AppController controller;
        controller.requestSolveMemoryEstimate(spotMap(30));
        runUntil([&] { return controller.solveRequiredMemoryBytes() != 0; }, 60000);
        const QString before = controller.solveRequiredMemoryText();

        const QVariantMap cfg = apart ? slowRiverMap() : spotMap(stack);
        if (!apart) {
            controller.requestSolveMemoryEstimate(cfg);
            runUntil([] { return false; }, delayMs);
        }

        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout,
                         [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        QElapsedTimer clock;
        clock.start();
        sinceTick.start();
        ticker.start();
        controller.startSolveWithConfig(cfg);
        const qint64 callMs = clock.elapsed();
        runUntil([&] { return controller.running() || controller.statusText() != starting; },
                 600000);
        const qint64 settledMs = clock.elapsed();
        longestGap = std::max(longestGap, sinceTick.elapsed());
        ticker.stop();
        const QString status = controller.statusText();
        controller.cancelSolve();
        runUntil([&] { return !controller.running(); }, 60000);
        std::printf(
            "{\"stack\":%g,\"delay_ms\":%d,\"start_call_ms\":%lld,\"longest_gap_ms\":%lld,"
            "\"settled_ms\":%lld,\"status\":\"%s\",\"figure_before\":\"%s\",\"figure\":\"%s\"}\n",
            apart ? 3866.43 : stack, delayMs, static_cast<long long>(callMs),
            static_cast<long long>(longestGap), static_cast<long long>(settledMs),
            qPrintable(status), qPrintable(before),
            qPrintable(controller.solveRequiredMemoryText()));
        std::fflush(stdout);
    }
    return 0;
}
