// Solve epochs: a result cleared or replaced while its solve finishes never
// comes back, and `running` settles whatever the user does when.
#include "app/app_controller.h"
#include "held_workers.h"
#include "quiet_machine.h"
#include "result_text.h"
#include "solve_maps.h"
#include "test_settings.h"

#include <QSignalSpy>
#include <QtTest>
#include <random>

using namespace quendal_app;

class ControllerEpochsTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    QTemporaryDir dir_;

    QUrl riverProject_;  // a studied river spot as the program saves it

    // Runs `onFinalising` on the GUI thread when the solve of `cfg` reports
    // that it finalises, then waits until the session is idle.
    static void whileFinalising(AppController& c, const QVariantMap& cfg,
                                const std::function<void()>& onFinalising) {
        bool done = false;
        auto connection = connect(&c, &AppController::statusTextChanged, [&] {
            if (!done && c.statusText().startsWith("Finalizing")) {
                done = true;
                onFinalising();
            }
        });
        c.startSolveWithConfig(cfg);
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        disconnect(connection);
        QTRY_VERIFY_WITH_TIMEOUT(!c.session().is_running(), 20000);
        QTest::qWait(20);  // whatever the old solve posted arrives now
    }

private slots:
    void initTestCase() {
        test::isolateSettings(settingsDir_);
        riverProject_ = QUrl::fromLocalFile(dir_.filePath("river.tessavalproj"));
        AppController solved(test::quietMachine());
        solved.startSolveWithConfig(test::riverMap(20));
        QTRY_COMPARE_WITH_TIMEOUT(solved.statusText(), QString("Done"), 20000);
        solved.nodeActionStats(0);
        solved.nodeSeatHandCombos(0, "OOP");
        QVERIFY(solved.saveProject(riverProject_, {{"board", "KsQd7h4c2s"}}));
    }

    void clearingWhileFinalisingKeepsNothing() {
        AppController c(test::quietMachine());
        QSignalSpy results(&c, &AppController::resultsChanged);
        whileFinalising(c, test::tinyFlopMap(), [&] { c.clearResults(); });
        QVERIFY(!c.session().solved_state());
        QVERIFY(!c.running());
        QCOMPARE(c.treeNodeCount(), 0);
        QCOMPARE(c.resultsSummary(), QString());
        QCOMPARE(c.statusText(), QString("Ready"));
        QCOMPARE(results.count(), 2);  // the start's and the clear's, nothing after
        QVERIFY(c.nodeActionStats(1).isEmpty());
    }

    // A project loaded while a flop solve finalises: every query answers
    // exactly as in a controller that only loaded the project.
    void loadingWhileFinalisingAnswersFromTheLoadedTree() {
        const QUrl file = riverProject_;
        AppController reference(test::quietMachine());
        QVERIFY(reference.loadProject(file)["ok"].toBool());

        for (int round = 0; round < 3; ++round) {
            AppController c(test::quietMachine());
            QVariantMap loaded;
            whileFinalising(c, test::tinyFlopMap(), [&] { loaded = c.loadProject(file); });
            QVERIFY(loaded["ok"].toBool());
            QVERIFY(!c.session().solved_state());
            QVERIFY(!c.running());
            QCOMPARE(c.treeNodeCount(), reference.treeNodeCount());
            QCOMPARE(test::resultText(c), test::resultText(reference));
        }
    }

    // A start that comes while a solve let go (cleared, or replaced by an
    // opened project) still winds down is not refused: it waits for that
    // solve's end, and then runs.
    void aStartWaitsForASolveLetGo_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("cleared") << false;
        QTest::newRow("an opened project") << true;
    }

    void aStartWaitsForASolveLetGo() {
        QFETCH(bool, open);
        test::HeldWorkers workers;
        ControllerEnvironment env = test::quietMachine();
        env.solveWorkers = workers.launcher();
        AppController c(env);
        workers.hold();
        c.startSolveWithConfig(test::turnMap(2));
        QTRY_VERIFY_WITH_TIMEOUT(c.running(), 20000);
        if (open) {
            QVERIFY(c.loadProject(riverProject_)["ok"].toBool());
        } else {
            c.clearResults();
        }
        // Its figure known, the start is judged at once.
        c.requestSolveMemoryEstimate(test::riverMap(5));
        QTRY_VERIFY_WITH_TIMEOUT(!c.solveRequiredMemoryCounting(), 20000);
        QSignalSpy running(&c, &AppController::runningChanged);
        c.startSolveWithConfig(test::riverMap(5));
        QVERIFY(c.startPending());
        QVERIFY(!c.running());
        QCOMPARE(c.statusText(), QString("Starting..."));
        workers.release();
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QCOMPARE(c.resultIterations(), 5);
        QCOMPARE(running.count(), 2);
        QVERIFY(!c.resultsFromFile());
    }

    // Starting again on every fall of `running` is never refused, and
    // `running` never sticks.
    void restartingOnEveryEndIsAccepted() {
        AppController c(test::quietMachine());
        int starts = 0;
        int refused = 0;
        connect(&c, &AppController::runningChanged, [&] {
            if (!c.running() && starts < 100) {
                ++starts;
                c.startSolveWithConfig(test::riverMap(2));
                refused += c.running() || c.startPending() ? 0 : 1;
            }
        });
        ++starts;
        c.startSolveWithConfig(test::riverMap(2));
        QTRY_VERIFY_WITH_TIMEOUT(starts == 100 && !c.running() && !c.startPending(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!c.session().is_running(), 20000);
        QCOMPARE(refused, 0);
        QVERIFY(!c.running());
        QCOMPARE(c.statusText(), QString("Done"));
        QCOMPARE(c.resultIterations(), 2);
    }

    // Distributions asked for amid everything else a user does, in a
    // fixed random order: opening and saving, starting, cancelling, locking
    // and re-solving, other node queries. The last node asked for is
    // answered, and the controller goes with computations still running.
    void distributionsAmidEverything() {
        const QUrl file = QUrl::fromLocalFile(dir_.filePath("storm.tessavalproj"));
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::riverMap(20));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QVERIFY(c.saveProject(file, {{"board", "KsQd7h4c2s"}}));
        std::mt19937 random(11);
        for (int step = 0; step < 400; ++step) {
            const int node = static_cast<int>(random() % 16);
            switch (random() % 10) {
                case 0:
                    c.loadProject(file);
                    break;
                case 1:
                    c.saveProject(file, {{"board", "KsQd7h4c2s"}});
                    break;
                case 2:
                    c.startSolveWithConfig(test::riverMap(10));
                    break;
                case 3:
                    c.cancelSolve();
                    break;
                case 4:
                    c.setNodeLockProbs(0, "AA", {1, 0, 0});
                    c.reSolveWithNodeLocks();
                    break;
                case 5:
                    c.nodeActionStats(node);
                    c.nodeHandCombos(node);
                    break;
                default:
                    c.nodeHandDistributions169(node);
                    break;
            }
            QTest::qWait(static_cast<int>(random() % 3));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!c.session().is_running(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!c.nodeHandDistributions169(0)["pending"].toBool(), 20000);
        c.startSolveWithConfig(test::riverMap(10));
        c.nodeHandDistributions169(1);
        c.nodeHandDistributions169(2);
    }
};

QTEST_GUILESS_MAIN(ControllerEpochsTest)
#include "controller_epochs_test.moc"
