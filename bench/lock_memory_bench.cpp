// What node locks cost a re-solve, through the application controller: a
// wide turn spot (KsQd7h4c, pot 10, stack 60, both ranges wide, bets 33% and
// 75%, raises all-in; 2,410 decision nodes) is solved, LOCKED decision nodes
// are locked (one class set, every other class of the node frozen at its
// strategy, as the results page does), and the spot is re-solved with the
// locks. One JSON line: the spot's need, the locks' term and the re-solve's
// need (the gate's refusal with 1 MiB free says it as a user reads it), what
// the held result gives back and so the free memory the gate asks, what the
// process really grew by (its peak during the re-solve less its resident
// size just before), the time of the refused start, and where the locks'
// memory goes in heap bytes: the controller's lock table, the records a
// solve is handed, the game's per-node strategies, and the resident peak
// of their expansion (the strategies and what the expansion holds besides).
//
//   lock_memory_bench LOCKED [THREADS]
#include "app/app_controller.h"
#include "app/node_lock_memory.h"
#include "app/process_memory.h"
#include "app/solve_config_map.h"
#include "bench_machine.h"
#include "core/game.h"
#include "session/node_lock_expansion.h"
#include "session/sizing_text.h"
#include "session/spot_inputs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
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

void wait_until_done(QCoreApplication& app, AppController& c) {
    QElapsedTimer clock;
    clock.start();
    while ((c.running() || c.startPending()) && clock.elapsed() < 600000) {
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: lock_memory_bench LOCKED [THREADS]\n");
        return 2;
    }
    const int wanted = std::atoi(argv[1]);
    const int threads = argc > 2 ? std::atoi(argv[2]) : 4;
    const QString wide =
        "22+,A2s+,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,72s+,62s+,52s+,42s+,32s,A2o+,K2o+,Q2o+,J2o+,"
        "T2o+,92o+,82o+";
    QVariantMap cfg{
        {"board", "KsQd7h4c"},       {"starting_pot", 10.0}, {"effective_stack", 60.0},
        {"starting_street", "turn"}, {"max_iterations", 2},  {"target_exploitability", 0.0},
        {"thread_count", threads},   {"oop_range", wide},    {"ip_range", wide}};
    for (const char* seat : {"oop", "ip"}) {
        for (const char* street : {"flop", "turn", "river"}) {
            const QString prefix = QString("%1_%2").arg(seat, street);
            cfg[prefix + "_bet_sizes"] = "33, 75";
            cfg[prefix + "_raise_sizes"] = "a";
        }
    }

    // The machine's memory, except when the gate's need is read off the
    // refusal it gives with almost nothing free.
    std::optional<PhysicalMemory> shortOfMemory;
    ControllerEnvironment environment;
    environment.memory = [&shortOfMemory] {
        return shortOfMemory ? shortOfMemory : physical_memory();
    };
    AppController c(environment);
    c.startSolveWithConfig(cfg);
    wait_until_done(app, c);
    if (c.statusText() != "Done") {
        std::fprintf(stderr, "lock_memory_bench: the solve ended \"%s\"\n",
                     qPrintable(c.statusText()));
        return 1;
    }
    c.requestSolveMemoryEstimate(cfg);
    QElapsedTimer clock;
    clock.start();
    while (c.solveRequiredMemoryBytes() == 0 && clock.elapsed() < 60000) {
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    // The locks, as the results page sets them.
    const std::int64_t tableBefore = heap_bytes();
    int locked = 0;
    int decisions = 0;
    for (int n = 0; n < c.treeNodeCount(); ++n) {
        if (c.nodeMeta(n).value("nodeType").toString() != "decision") {
            continue;
        }
        ++decisions;
        if (locked < wanted) {
            c.setNodeLock(n, "AA", 0, 1.0);
            ++locked;
        }
    }
    const std::int64_t tableBytes = heap_bytes() - tableBefore;

    // The parts, each built as the re-solve builds it, on this thread.
    NodeLockTable table;
    std::int64_t records = 0;
    for (int n = 0; n < c.treeNodeCount(); ++n) {
        for (const QVariant& row : c.nodeLocks(n)) {
            const QVariantMap r = row.toMap();
            QVector<float> probs;
            for (const QVariant& p : r.value("actionProbs").toList()) {
                probs.append(p.toFloat());
            }
            table[n].insert(r.value("hand").toString(),
                            NodeLockRecord{probs, r.value("actionIndex").toInt(),
                                           r.value("actionProb").toDouble()});
            ++records;
        }
    }
    // The need the gate asks for the re-solve: the spot's, and the locks'.
    const std::uint64_t lockBytes = nodeLockMemoryBytes(
        table, c.nodeRecords().get(), seat_hand_counts(buildSolveConfig(cfg, nullptr, threads)));
    const std::uint64_t need =
        AppController::withMoreCounted(c.solveRequiredMemoryBytes(), lockBytes);
    const std::uint64_t back = c.resultsReclaimableMemoryBytes();
    std::int64_t listBytes = 0;
    std::int64_t gameTableBytes = 0;
    std::int64_t expansionPeak = 0;
    {
        const SolveConfig bare = buildSolveConfig(cfg, nullptr, threads);
        std::int64_t before = heap_bytes();
        SolveConfig withLocks = buildSolveConfig(cfg, &table, threads);
        listBytes = heap_bytes() - before;
        auto game = std::make_unique<quendal::Game>(
            solve_tree_config(bare),
            quendal::CardContext(parse_board_text(bare.board), {parse_range_text(bare.oop_range),
                                                                parse_range_text(bare.ip_range)}));
        release_free_heap();
        before = heap_bytes();
        const std::int64_t residentBefore = resident();
        reset_peak_memory();
        apply_solve_node_locks(*game, withLocks.node_locks);
        expansionPeak = std::int64_t{peak_memory_kib()} * 1024 - residentBefore;
        gameTableBytes = heap_bytes() - before;
    }
    table.clear();

    // What the gate asks for the re-solve, as its refusal says it.
    shortOfMemory = PhysicalMemory{physical_memory()->total_bytes, 1 << 20};
    QElapsedTimer gate;
    gate.start();
    c.reSolveWithNodeLocks();
    wait_until_done(app, c);
    const double gateMs = gate.nsecsElapsed() / 1e6;
    const QString refusal = c.statusText();
    shortOfMemory.reset();

    // The re-solve, and what it takes.
    release_free_heap();
    const std::int64_t before = resident();
    reset_peak_memory();
    bool started = false;
    const auto starts = QObject::connect(&c, &AppController::runningChanged,
                                         [&] { started = started || c.running(); });
    c.reSolveWithNodeLocks();
    wait_until_done(app, c);
    QObject::disconnect(starts);
    const std::int64_t grew = std::int64_t{peak_memory_kib()} * 1024 - before;
    std::printf(
        "{\"decision_nodes\":%d,\"locked_nodes\":%d,\"lock_records\":%lld,"
        "\"spot_need_mb\":%.1f,\"lock_term_mb\":%.1f,\"re_solve_need_mb\":%.1f,"
        "\"given_back_mb\":%.1f,\"asked_free_mb\":%.1f,\"grew_mb\":%.1f,\"refusal\":\"%s\","
        "\"lock_table_mb\":%.1f,\"lock_list_mb\":%.1f,\"game_tables_mb\":%.1f,"
        "\"expansion_peak_mb\":%.1f,\"refusal_ms\":%.2f,\"started\":%s,\"status\":\"%s\"}\n",
        decisions, locked, static_cast<long long>(records),
        mb(static_cast<std::int64_t>(c.solveRequiredMemoryBytes())),
        mb(static_cast<std::int64_t>(lockBytes)), mb(static_cast<std::int64_t>(need)),
        mb(static_cast<std::int64_t>(back)), mb(static_cast<std::int64_t>(need - back)), mb(grew),
        qPrintable(refusal), mb(tableBytes), mb(listBytes), mb(gameTableBytes), mb(expansionPeak),
        gateMs, started ? "true" : "false", qPrintable(c.statusText()));
    return 0;
}
