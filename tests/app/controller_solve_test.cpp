#include "app/app_controller.h"
#include "held_estimates.h"
#include "solve_maps.h"
#include "solve_test_machine.h"
#include "test_settings.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace quendal_app;

using test::FakeMachine;
using test::kGiB;
using test::QueuedCallCount;

class ControllerSolveTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    FakeMachine machine_;

private slots:
    void initTestCase() { test::isolateSettings(settingsDir_); }
    void init() {
        QSettings().clear();
        machine_ = FakeMachine{};
    }

    void aRiverSolveFromTheMap() {
        AppController c(machine_.environment());
        QSignalSpy running(&c, &AppController::runningChanged);
        QSignalSpy results(&c, &AppController::resultsChanged);
        QSignalSpy stats(&c, &AppController::solveStatsChanged);
        QStringList statuses;
        QList<double> progress;
        connect(&c, &AppController::statusTextChanged, [&] { statuses << c.statusText(); });
        connect(&c, &AppController::progressChanged, [&] { progress << c.progress(); });

        c.startSolveWithConfig(test::riverMap(60));
        QVERIFY(c.startPending());  // its memory is counted first
        QCOMPARE(statuses.first(), QString("Starting..."));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QVERIFY(!c.running());

        QCOMPARE(running.count(), 2);  // true, then false once
        QCOMPARE(statuses[1], QString("Init: building game object..."));
        QCOMPARE(statuses[2], QString("Init: building game tree structures..."));
        QCOMPARE(statuses[3], QString("Init: starting solver..."));
        QVERIFY(statuses[4].startsWith("Iter 1 | exploitability\u2248"));
        QCOMPARE(statuses.last(), QString("Done"));
        QVERIFY(statuses.contains("Finalizing: building result snapshot..."));
        QCOMPARE(progress.last(), 1.0);
        QVERIFY(progress.contains(0.999));

        QCOMPARE(results.count(), 2);  // the cleared result at the start, then this one
        QVERIFY2(c.resultsSummary().startsWith("Board KsQd7h4c2s | iters 60 | expl\u2248"),
                 qPrintable(c.resultsSummary()));
        QVERIFY(c.resultsSummary().contains(" | EV(oop)="));
        QCOMPARE(c.resultIterations(), 60);
        QCOMPARE(c.resultStartingPot(), 10.0);
        QVERIFY(c.resultExploitability() > 0.0);
        QVERIFY(std::fabs(c.resultEvOop() + c.resultEvIp()) < 0.01);  // zero-sum
        const QVariantList root = c.rootActions();
        QCOMPARE(root.size(), 3);
        QCOMPARE(root[0].toMap()["name"].toString(), QString("Check"));
        QCOMPARE(root[1].toMap()["actionType"].toString(), QString("bet 50%"));

        const auto state = c.session().solved_state();
        QVERIFY(state);
        QCOMPARE(c.treeNodeCount(), int(state.game->nodes().size()));
        const QVariantMap meta = c.nodeMeta(0);
        QCOMPARE(meta["nodeType"].toString(), QString("decision"));
        QCOMPARE(meta["player"].toString(), QString("OOP"));
        QCOMPARE(meta["pot"].toDouble(), 10.0);
        QCOMPARE(meta["effectiveStack"].toDouble(), 20.0);
        QCOMPARE(meta["hasChildren"].toBool(), true);
        const QVariantList actions = c.nodeActions(0);
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[1].toMap()["childIndex"].toInt(), int(state.game->nodes()[0].children[1]));
        QVERIFY(c.nodeMeta(c.treeNodeCount()).isEmpty());
        QVERIFY(c.nodeActions(-1).isEmpty());
        for (int i = 0; i < c.treeNodeCount(); ++i) {
            QCOMPARE(c.nodeMeta(i)["effectiveStack"].toDouble(), 20.0);
        }

        // The finished solve is recorded once.
        QCOMPARE(stats.count(), 1);
        QCOMPARE(c.solvesToday(), 1);

        c.clearResults();
        QCOMPARE(c.treeNodeCount(), 0);
        QVERIFY(c.rootActions().isEmpty());
        QCOMPARE(c.resultsSummary(), QString());
        QCOMPARE(c.progress(), 0.0);
        QCOMPARE(c.statusText(), QString("Ready"));
        c.reSolveWithNodeLocks();
        QCOMPARE(c.statusText(), QString("No previous solve config (solve once first)"));
    }

    void refusalsInOrder() {
        AppController c(machine_.environment());
        const auto refused = [&](const QVariantMap& cfg) {
            c.startSolveWithConfig(cfg);
            return c.running() ? QString("started") : c.statusText();
        };
        QVariantMap cfg = test::riverMap();
        cfg["board"] = "AhKsQ";
        QCOMPARE(refused(cfg), QString("Not ready: enter a valid board first"));
        cfg = test::riverMap();
        cfg["oop_range"] = "AA:0";
        QCOMPARE(refused(cfg), QString("Not ready: select at least one hand in both ranges"));
        cfg = test::riverMap();
        cfg["ip_river_raise_sizes"] = "   ";
        QCOMPARE(refused(cfg), QString("Not ready: fill out both OOP and IP sizing"));
        // The board is checked before the ranges, the ranges before the sizing.
        cfg["board"] = "";
        cfg["ip_range"] = "";
        QCOMPARE(refused(cfg), QString("Not ready: enter a valid board first"));
        c.startSolve();
        QCOMPARE(c.statusText(), QString("Not ready: enter a valid board first"));
        c.cancelSolve();
        QCOMPARE(c.statusText(), QString("Cancelling..."));  // even with nothing running

        // A whole-deck percentage is a range with hands, and a river spot
        // needs no flop or turn sizes.
        cfg = test::riverMap(5);
        cfg["ip_range"] = "100%";
        for (const char* key : {"oop_flop_bet_sizes", "ip_flop_raise_sizes", "oop_turn_raise_sizes",
                                "ip_turn_bet_sizes"}) {
            cfg[key] = "";
        }
        c.startSolveWithConfig(cfg);
        QVERIFY(c.startPending());
        // While starting or running, a start changes neither the status nor
        // the stored map.
        c.startSolveWithConfig(QVariantMap{{"board", "junk"}});
        c.reSolveWithNodeLocks();
        QVERIFY(!c.statusText().startsWith("Not ready"));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QVERIFY(!c.running());
        // The stored map is the river map: a re-solve runs it again, from
        // no progress.
        QCOMPARE(c.progress(), 1.0);
        c.reSolveWithNodeLocks();
        QVERIFY(c.startPending());
        QCOMPARE(c.progress(), 0.0);
        QCOMPARE(c.lastSolveConfig().value("ip_range").toString(), QString("100%"));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QCOMPARE(c.resultIterations(), 5);
    }

    void refusedStartsChangeNothingHeld_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("status");
        const QString rake = "Not ready: rake must be between 0 and 100%";
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("rake negative") << "rake_percent" << QVariant(-0.5) << rake;
        QTest::newRow("rake just above 100") << "rake_percent" << QVariant(100.01) << rake;
        QTest::newRow("rake 150") << "rake_percent" << QVariant(150.0) << rake;
        QTest::newRow("rake infinite") << "rake_percent" << QVariant(inf) << rake;
        QTest::newRow("rake minus infinite") << "rake_percent" << QVariant(-inf) << rake;
        QTest::newRow("rake text above 100") << "rake_percent" << QVariant("250") << rake;
        QTest::newRow("a turn board started as a river")
            << "board" << QVariant("KsQd7h4c")
            << "Not ready: the starting street is not the street of the board";
        QTest::newRow("a size after a blank that is no number")
            << "ip_turn_bet_sizes" << QVariant("50 nan")
            << "Not ready: a sizing text does not read: Sizing: invalid token '50 nan'";
        QTest::newRow("no stack") << "effective_stack" << QVariant(0.0)
                                  << "Not ready: the pot and the stack must be above 0";
        // Just what the held spot's re-solve asks is free with what its result
        // gives back: a wider spot does not fit.
        QTest::newRow("a wider spot short of memory")
            << "oop_range" << QVariant("22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+")
            << "Not enough memory: this spot needs ";
        // Every combo holds a card of the board Ks Qd 7h 4c 2s.
        QTest::newRow("OOP range of board cards")
            << "oop_range" << QVariant("KsQd, 7h7c:0.5, AhKs")
            << "Not ready: the OOP range holds no hand on this board";
        QTest::newRow("IP range of board cards")
            << "ip_range" << QVariant("4c2s, QQ:0, Qd9d")
            << "Not ready: the IP range holds no hand on this board";
        // These start.
        QTest::newRow("rake 0") << "rake_percent" << QVariant(0.0) << "";
        QTest::newRow("rake 5") << "rake_percent" << QVariant(5) << "";
        QTest::newRow("rake 100") << "rake_percent" << QVariant(100.0) << "";
        // Not a number: the default, as for the other numbers of the map.
        QTest::newRow("rake NaN") << "rake_percent" << QVariant(std::nan("")) << "";
        QTest::newRow("rake not a number") << "rake_percent" << QVariant("lots") << "";
        QTest::newRow("exact combos") << "ip_range" << QVariant("AhQh,AhJh") << "";
    }

    // A start refused for its map or for memory is refused before anything
    // held changes: the result, the map a re-solve solves again and the
    // locks with the edits not solved yet stay, and a save keeps them.
    void refusedStartsChangeNothingHeld() {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, status);
        AppController c(machine_.environment());
        c.startSolveWithConfig(test::riverMap(5));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QVERIFY(c.resultsReclaimableMemoryBytes() > 0);
        c.setNodeLockProbs(0, "AA", {1, 0, 0});
        const bool shortOfMemory = status.startsWith("Not enough memory");
        std::uint64_t need = 0;
        if (shortOfMemory) {
            QueuedCallCount answers(&c);
            c.requestSolveMemoryEstimate(test::riverMap(5));
            QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 20000);
            need = c.solveRequiredMemoryBytes();
            const std::uint64_t back = c.resultsReclaimableMemoryBytes();
            QVERIFY(need > back);
            machine_.memory = PhysicalMemory{16 * kGiB, need - back + 1};
        }
        const QVariantList locks = c.nodeLocks(0);
        const QString summary = c.resultsSummary();
        const int nodes = c.treeNodeCount();
        QSignalSpy results(&c, &AppController::resultsChanged);
        QSignalSpy running(&c, &AppController::runningChanged);
        QVariantMap cfg = test::riverMap(5);
        cfg[key] = value;
        c.startSolveWithConfig(cfg);
        QTRY_VERIFY_WITH_TIMEOUT(!c.startPending(), 20000);
        if (status.isEmpty()) {
            QVERIFY(running.count() >= 1);  // a tiny solve may be over already
            QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
            QVERIFY(std::isfinite(c.resultEvOop()));
            return;
        }
        if (shortOfMemory) {
            QVERIFY2(c.statusText().startsWith(status), qPrintable(c.statusText()));
        } else {
            QCOMPARE(c.statusText(), status);
        }
        QVERIFY(!c.running());
        QCOMPARE(running.count(), 0);
        QCOMPARE(results.count(), 0);
        QCOMPARE(c.resultsSummary(), summary);
        QCOMPARE(c.treeNodeCount(), nodes);
        QVERIFY(c.session().solved_state());
        QCOMPARE(c.nodeLocks(0), locks);
        QTemporaryDir dir;
        const QUrl file = QUrl::fromLocalFile(dir.filePath("held.tessavalproj"));
        QVERIFY(c.saveProject(file, {}));
        QVERIFY(c.lastSaveLeftOutLockEdits());
        // The held spot again: short of memory, it fits with what its own
        // result gives back.
        c.reSolveWithNodeLocks();
        QTRY_VERIFY_WITH_TIMEOUT(!c.startPending(), 20000);
        QVERIFY2(running.count() >= 1, qPrintable(c.statusText()));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QVERIFY(c.session().solved_state().game->find_node_lock(0) != nullptr);
        QVERIFY(c.resultsReclaimableMemoryBytes() > 0);
        machine_.memory = PhysicalMemory{16 * kGiB, 12 * kGiB};
        const QVariantMap opened = c.loadProject(file);
        QVERIFY2(opened["ok"].toBool(), qPrintable(opened["error"].toString()));
        QCOMPARE(c.treeNodeCount(), nodes);
        QVERIFY(c.nodeLocks(0).isEmpty());
    }

    // An opened file's result gives back no solve's memory: a re-solve of it
    // refused for memory keeps the file's result, and the re-solve that
    // follows is still compared with it.
    void aRefusedReSolveKeepsTheOpenedFile() {
        QTemporaryDir dir;
        const QUrl file = QUrl::fromLocalFile(dir.filePath("river.tessavalproj"));
        AppController c(machine_.environment());
        c.startSolveWithConfig(test::riverMap(5));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        const std::uint64_t need = c.resultsReclaimableMemoryBytes();
        QVERIFY(c.saveProject(file, {}));
        c.clearResults();
        QVERIFY(c.loadProject(file)["ok"].toBool());
        const int nodes = c.treeNodeCount();
        machine_.memory = PhysicalMemory{16 * kGiB, need / 2};
        QSignalSpy results(&c, &AppController::resultsChanged);
        c.reSolveWithNodeLocks();
        QTRY_VERIFY_WITH_TIMEOUT(!c.startPending(), 20000);
        QVERIFY2(c.statusText().startsWith("Not enough memory: this spot needs "),
                 qPrintable(c.statusText()));
        QVERIFY(!c.running());
        QCOMPARE(results.count(), 0);
        QVERIFY(c.resultsFromFile());
        QCOMPARE(c.treeNodeCount(), nodes);
        QVERIFY(c.nodeResultsHeld(0));
        machine_.memory = PhysicalMemory{16 * kGiB, 12 * kGiB};
        c.reSolveWithNodeLocks();
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QCOMPARE(c.fileSolutionCheck(), QString("same"));
    }

    // A fast solve whose worker ends long before the GUI thread has caught up:
    // `running` holds until the final report, the iteration reports that
    // piled up reach the GUI thread coalesced, and every other text arrives.
    void runningHoldsUntilTheFinalReportWhateverPilesUp() {
        AppController c(machine_.environment());
        QStringList statuses;
        QStringList whileStopped;
        bool stalled = false;
        connect(&c, &AppController::statusTextChanged, [&] {
            statuses << c.statusText();
            if (!c.running() && c.statusText() != "Starting..." && c.statusText() != "Done") {
                whileStopped << c.statusText();
            }
            if (!stalled && c.statusText().startsWith("Init:")) {
                stalled = true;
                QThread::msleep(400);  // the worker runs ahead meanwhile
            }
        });
        QVariantMap cfg = test::riverMap(3000);
        cfg["thread_count"] = 1;
        c.startSolveWithConfig(cfg);
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 30000);
        QVERIFY(!c.running());
        QVERIFY2(whileStopped.isEmpty(), qPrintable(whileStopped.join(" / ")));
        // While the GUI thread stalled, the worker ran ahead: its reports were
        // coalesced, so fewer iteration texts arrive than iterations were run
        // (how many fewer depends on how busy the machine is).
        const auto iterationTexts = statuses.filter(QRegularExpression("^Iter ")).size();
        QVERIFY2(iterationTexts < 3000, qPrintable(QString::number(iterationTexts)));
        QVERIFY(statuses.contains("Init: starting solver..."));
        QVERIFY(statuses.contains("Finalizing: computing results..."));
        QVERIFY(statuses.contains("Finalizing: building result snapshot..."));
        const int firstIteration = statuses.indexOf(QRegularExpression("Iter .*"));
        QVERIFY(firstIteration > statuses.indexOf("Init: starting solver..."));
        QVERIFY(statuses.lastIndexOf(QRegularExpression("Iter .*")) <
                statuses.indexOf("Finalizing: computing results..."));
        QCOMPARE(c.resultIterations(), 3000);
    }

    void errorsAndCancelEndWithAnEmptyResult() {
        AppController c(machine_.environment());
        QSignalSpy stats(&c, &AppController::solveStatsChanged);
        QVariantMap cfg = test::riverMap();
        // Passes the checks, fails in the engine: the amounts do not fit.
        cfg["starting_pot"] = 21474836.0;
        cfg["effective_stack"] = 21474836.0;
        c.startSolveWithConfig(cfg);
        QTRY_VERIFY_WITH_TIMEOUT(c.statusText().startsWith("Error: "), 20000);
        QVERIFY(!c.running());
        QVERIFY(c.resultsSummary().startsWith("Solve failed: "));
        QCOMPARE(c.treeNodeCount(), 0);

        QVariantMap longer = test::turnMap(1000000);
        c.startSolveWithConfig(longer);
        QTRY_VERIFY_WITH_TIMEOUT(c.statusText().startsWith("Iter "), 20000);
        c.cancelSolve();
        // `running` may fall with an iteration report handled after the worker
        // ended; the final report follows it.
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Cancelled"), 20000);
        QVERIFY(!c.running());
        QCOMPARE(c.resultsSummary(), QString("Solve failed: Cancelled"));
        QCOMPARE(c.resultIterations(), 0);
        QVERIFY(c.rootActions().isEmpty());
        QCOMPARE(stats.count(), 0);  // nothing recorded
        QCOMPARE(c.solvesToday(), 0);
    }

    void memoryEstimates() {
        AppController c(machine_.environment());
        QSignalSpy changed(&c, &AppController::solveRequiredMemoryChanged);
        QueuedCallCount answers(&c);
        const QVariantMap big = test::tinyFlopMap();
        const QVariantMap small = test::riverMap();
        const auto expected =
            SolveSession::estimate_solve_memory(buildSolveConfigForTest(small), nullptr);
        QVERIFY(expected.has_value());
        // One worker answers in turn, so the newest answer comes last; an
        // older one coming before it changes nothing.
        c.requestSolveMemoryEstimate(big);
        c.requestSolveMemoryEstimate(small);
        const std::uint64_t need = AppController::withMemoryMargin(expected->total_bytes);
        QTRY_COMPARE_WITH_TIMEOUT(c.solveRequiredMemoryBytes(), need, 20000);
        QCOMPARE(c.solveRequiredMemoryText(), AppController::formatGigabytes(need));
        QCOMPARE(changed.count(), 1);

        // The same figure again: no signal. A failing estimate: unknown.
        int handled = answers.count();
        c.requestSolveMemoryEstimate(small);
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), handled + 1, 20000);
        QCOMPARE(changed.count(), 1);
        QVariantMap bad = small;
        bad["board"] = "AhKs";
        c.requestSolveMemoryEstimate(bad);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 20000);
        QCOMPARE(c.solveRequiredMemoryBytes(), 0ull);
        QCOMPARE(c.solveRequiredMemoryText(), QString(QChar(0x2014)));

        // Cleared: the figure goes, and so does an answer still on its way.
        c.requestSolveMemoryEstimate(small);
        QTRY_VERIFY_WITH_TIMEOUT(c.solveRequiredMemoryBytes() != 0, 20000);
        c.clearSolveMemoryEstimate();
        QCOMPARE(c.solveRequiredMemoryText(), QString(QChar(0x2014)));
        handled = answers.count();
        c.requestSolveMemoryEstimate(big);
        c.clearSolveMemoryEstimate();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), handled + 1, 20000);
        QCOMPARE(c.solveRequiredMemoryBytes(), 0ull);
        QCOMPARE(c.solveRequiredMemoryText(), QString(QChar(0x2014)));
    }

    // A start while the estimator counts its spot returns at once and waits
    // for that answer (the last spot's figure is not shown meanwhile); the
    // answer starts the solve or refuses it, and a cancel drops the waiting
    // start. Once the figure is known, a start acts at once.
    void aStartWaitsForTheEstimateOfItsSpot_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<qulonglong>("available");
        QTest::addColumn<QString>("status");  // once answered; empty: it runs
        QTest::newRow("fits") << false << qulonglong(12 * kGiB) << "";
        QTest::newRow("does not fit") << false << qulonglong(8 << 20) << "Not enough memory: ";
        QTest::newRow("cancelled") << true << qulonglong(12 * kGiB) << "Cancelled";
    }

    void aStartWaitsForTheEstimateOfItsSpot() {
        QFETCH(bool, cancel);
        QFETCH(qulonglong, available);
        QFETCH(QString, status);
        machine_.memory = PhysicalMemory{16 * kGiB, available};
        test::HeldEstimates held;
        ControllerEnvironment environment = machine_.environment();
        environment.estimate = held.estimate();
        AppController c(environment);
        c.requestSolveMemoryEstimate(test::turnMap(3));
        QTRY_VERIFY_WITH_TIMEOUT(!c.solveRequiredMemoryCounting(), 20000);
        QVERIFY(c.solveRequiredMemoryBytes() != 0);

        held.hold();
        const QVariantMap spot = test::riverMap(5);
        c.requestSolveMemoryEstimate(spot);
        QVERIFY(c.solveRequiredMemoryCounting());
        QCOMPARE(c.solveRequiredMemoryBytes(), 0ull);
        QCOMPARE(c.solveRequiredMemoryText(), QString(QChar(0x2014)));
        QSignalSpy pending(&c, &AppController::startPendingChanged);
        QSignalSpy running(&c, &AppController::runningChanged);
        c.startSolveWithConfig(spot);
        QVERIFY(c.startPending());
        QVERIFY(!c.running());
        QCOMPARE(c.statusText(), QString("Starting..."));
        c.startSolveWithConfig(spot);
        c.reSolveWithNodeLocks();
        QCOMPARE(pending.count(), 1);
        if (cancel) {
            c.cancelSolve();
            QVERIFY(!c.startPending());
        }
        held.release();
        QTRY_VERIFY_WITH_TIMEOUT(!c.solveRequiredMemoryCounting(), 20000);
        QVERIFY(c.solveRequiredMemoryBytes() != 0);
        QVERIFY(!c.startPending());
        QCOMPARE(pending.count(), 2);
        if (status.isEmpty()) {
            QVERIFY(running.count() >= 1);  // a tiny solve may be over already
            QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        } else {
            QVERIFY2(c.statusText().startsWith(status), qPrintable(c.statusText()));
            QCOMPARE(running.count(), 0);
            QVERIFY(c.lastSolveConfig().isEmpty());
        }

        held.hold();
        c.startSolveWithConfig(spot);
        QVERIFY(!c.startPending());
        QCOMPARE(c.running(), available > (1ull << 30));
        held.release();
        QTRY_VERIFY_WITH_TIMEOUT(!c.running(), 20000);
    }

    // A start whose spot the set-up page's estimate is not counting returns
    // at once and waits for a count of its own, judged by its own figure;
    // the page's figure stays its spot's, and the page's next request does
    // not stop the start's count.
    void aStartCountsItsSpotApartFromThePage_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("fits");
        QTest::newRow("no estimate asked") << "" << false;
        QTest::newRow("the page asks for another spot") << "other" << false;
        QTest::newRow("the page's estimate cleared") << "clear" << false;
        QTest::newRow("a re-solve beside another spot") << "re-solve" << true;
    }

    void aStartCountsItsSpotApartFromThePage() {
        QFETCH(QString, meanwhile);
        QFETCH(bool, fits);
        const QVariantMap spot = test::riverMap(5);
        QVariantMap other = spot;
        other["oop_range"] = "AA";
        other["ip_range"] = "KK";
        const auto need = [](const QVariantMap& cfg) {
            return AppController::withMemoryMargin(
                SolveSession::estimate_solve_memory(buildSolveConfigForTest(cfg), nullptr)
                    ->total_bytes);
        };
        test::HeldEstimates held;
        ControllerEnvironment environment = machine_.environment();
        environment.estimate = held.estimate();
        AppController c(environment);
        if (meanwhile == "re-solve") {
            c.startSolveWithConfig(spot);
            QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
            c.requestSolveMemoryEstimate(other);
            QTRY_VERIFY_WITH_TIMEOUT(!c.solveRequiredMemoryCounting(), 20000);
        } else {
            // The spot's figure does not fit; the other spot's does.
            machine_.memory = PhysicalMemory{16 * kGiB, (need(spot) + need(other)) / 2};
        }
        held.hold();
        if (meanwhile == "other" || meanwhile == "clear") {
            c.requestSolveMemoryEstimate(spot);
        }
        QSignalSpy running(&c, &AppController::runningChanged);
        meanwhile == "re-solve" ? c.reSolveWithNodeLocks() : c.startSolveWithConfig(spot);
        QVERIFY(c.startPending());
        if (meanwhile == "other") {
            c.requestSolveMemoryEstimate(other);
        } else if (meanwhile == "clear") {
            c.clearSolveMemoryEstimate();
        }
        QVERIFY(c.startPending());
        held.release();
        QTRY_VERIFY_WITH_TIMEOUT(!c.startPending(), 20000);
        if (fits) {
            QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        } else {
            QVERIFY2(c.statusText().startsWith("Not enough memory: "), qPrintable(c.statusText()));
            QCOMPARE(running.count(), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!c.solveRequiredMemoryCounting(), 20000);
        const bool otherShown = meanwhile == "other" || meanwhile == "re-solve";
        QCOMPARE(c.solveRequiredMemoryBytes(), otherShown ? need(other) : 0);
    }

    // The quick judgement of the lines leaves these spots to the bound: a
    // start waits for the count, which judges them as the build does, also
    // where the free memory is unknown.
    void aStartOfLinesLeftUndecided_data() {
        QTest::addColumn<QVariantMap>("cfg");
        QTest::addColumn<bool>("memoryKnown");
        QTest::addColumn<QString>("status");
        const QString tooMany =
            "Not ready: the river sizes give too many bets and raises (more than 200 in one line)";
        QTest::newRow("52 in a line") << test::boundedTurnMap() << true << "Not enough memory: ";
        QTest::newRow("too many on the river") << test::manySizesTurnMap() << true << tooMany;
        QTest::newRow("too many, free memory unknown")
            << test::manySizesTurnMap() << false << tooMany;
    }

    void aStartOfLinesLeftUndecided() {
        QFETCH(QVariantMap, cfg);
        QFETCH(bool, memoryKnown);
        QFETCH(QString, status);
        if (!memoryKnown) {
            machine_.memory.reset();
        }
        AppController c(machine_.environment());
        QVERIFY(c.spotTextErrors(cfg).value("betting_line_undecided").toBool());
        c.startSolveWithConfig(cfg);
        QVERIFY(c.startPending());
        QTRY_VERIFY_WITH_TIMEOUT(!c.startPending(), 20000);
        QVERIFY2(c.statusText().startsWith(status), qPrintable(c.statusText()));
        QVERIFY(!c.running());
    }

    // The smallest sizes a user can type give a line one bet or raise per
    // hundredth of a chip of the stack. Up to the bound such a spot is
    // estimated and solved; past it the estimate is unknown, the start is
    // refused naming the street and the set-up page is told why.
    void bettingLinesUpToTheBound_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("bets");
        QTest::addColumn<QString>("raises");
        QTest::addColumn<double>("pot");
        QTest::addColumn<double>("stack");
        QTest::addColumn<QString>("street");  // the street named, "" when it starts
        const QString river = "Ks Qd 7h 4c 2s";
        QTest::newRow("minimum sizes, 200 in a line") << river << "0"
                                                      << "0" << 10.0 << 2.0 << "";
        QTest::newRow("minimum sizes, 201") << river << "0"
                                            << "0" << 10.0 << 2.01 << "river";
        QTest::newRow("1c beside 1000 chips") << river << "1c"
                                              << "1c" << 10.0 << 1000.0 << "river";
        QTest::newRow("0.001 and 1.01x") << river << "0.001"
                                         << "1.01x" << 10.0 << 3.0 << "river";
        // A geometric raise is an amount to raise to: after the larger bet
        // it falls to the minimum raise, which adds only that bet.
        QTest::newRow("a 2 % geometric raise after a chip") << river << "1c, 1"
                                                            << "%2e" << 1000.0 << 3978.0 << "river";
        QTest::newRow("190 minimum steps") << "Ad 2d 8s 7d 3s"
                                           << "0.001"
                                           << "0.001" << 2.0 << 1.9 << "";
        // The turn's raises use the stack the river's would: a line holds
        // about one a hundredth of a chip, whichever street raises.
        QTest::newRow("0.01% on turn and river") << "Ks Qd 7h 4c"
                                                 << "0.01%"
                                                 << "0.01%" << 10.0 << 2.01 << "turn";
        QTest::newRow("ordinary sizes") << river << "33, 75"
                                        << "2.5x" << 10.0 << 1000.0 << "";
    }

    void bettingLinesUpToTheBound() {
        QFETCH(QString, board);
        QFETCH(QString, bets);
        QFETCH(QString, raises);
        QFETCH(double, pot);
        QFETCH(double, stack);
        QFETCH(QString, street);
        QVariantMap cfg = test::riverMap(3);
        cfg["board"] = board;
        cfg["starting_street"] = board.size() > 12 ? "river" : "turn";
        cfg["starting_pot"] = pot;
        cfg["effective_stack"] = stack;
        test::fillSizing(cfg, bets, raises);
        AppController c(machine_.environment());
        QueuedCallCount answers(&c);
        c.requestSolveMemoryEstimate(cfg);
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 20000);
        const QVariantMap line = c.spotTextErrors(cfg).value("betting_line").toMap();
        c.startSolveWithConfig(cfg);
        if (street.isEmpty()) {
            QVERIFY(c.solveRequiredMemoryBytes() > 0);
            QVERIFY(line.isEmpty());
            QVERIFY2(c.running(), qPrintable(c.statusText()));
            QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
            QVERIFY(std::isfinite(c.resultEvOop()));
            return;
        }
        QCOMPARE(c.solveRequiredMemoryBytes(), 0ull);
        QCOMPARE(line.value("street").toString(), street);
        QCOMPARE(line.value("limit").toInt(), 200);
        QVERIFY(!c.running());
        QCOMPARE(c.statusText(),
                 QString("Not ready: the %1 sizes give too many bets and raises (more than 200 in "
                         "one line)")
                     .arg(street));
    }

    void destroyingMidSolveAndMidEstimateIsClean() {
        for (int round = 0; round < 3; ++round) {
            auto c = std::make_unique<AppController>(machine_.environment());
            c->startSolveWithConfig(test::turnMap(1000000));
            c->requestSolveMemoryEstimate(test::tinyFlopMap());
            QTRY_VERIFY_WITH_TIMEOUT(c->statusText().startsWith("Iter "), 20000);
            c.reset();
            QTest::qWait(20);  // anything still queued would arrive now
        }
        // And mid-estimate alone, right after the request.
        auto c = std::make_unique<AppController>(machine_.environment());
        c->requestSolveMemoryEstimate(test::tinyFlopMap());
        c.reset();
        QTest::qWait(20);
    }

private:
    static SolveConfig buildSolveConfigForTest(const QVariantMap& cfg);
};

#include "app/solve_config_map.h"

SolveConfig ControllerSolveTest::buildSolveConfigForTest(const QVariantMap& cfg) {
    return buildSolveConfig(cfg, nullptr, 4);
}

QTEST_GUILESS_MAIN(ControllerSolveTest)
#include "controller_solve_test.moc"
