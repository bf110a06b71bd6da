// Hand distributions through the controller, with a node query that waits
// until the test lets it finish: the node asked last is computed first, what
// nobody will show is never computed, and a computation that fails says so.
#include "app/app_controller.h"
#include "quiet_machine.h"
#include "session/hand_distributions.h"
#include "solve_maps.h"
#include "test_settings.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <utility>
#include <vector>

using namespace quendal_app;

namespace {

// Records the nodes in the order their computation starts and holds each
// until released; the first computation of `failsOnce` runs out of memory.
struct HeldQueries {
    HandDistributionsResult operator()(std::uint64_t node) {
        const int n = static_cast<int>(node);
        std::unique_lock lock(mutex);
        started.push_back(n);
        changed.wait(lock, [&] { return all || released.erase(n) != 0; });
        if (std::exchange(failsOnce, n == failsOnce ? -1 : failsOnce) == n) {
            throw std::bad_alloc();
        }
        HandDistributionsResult r;
        r.ok = true;
        r.oop_ev = {150.0};
        return r;
    }
    void release(int node, bool everyNode = false) {
        const std::lock_guard lock(mutex);
        released.insert(node);
        all = all || everyNode;
        changed.notify_all();
    }
    // Once armed, the first copy of the query let go releases every held
    // computation: the copy of a computation dropped before it started.
    void arm() {
        const std::lock_guard lock(mutex);
        armed = true;
    }
    void copyLetGo() {
        const std::lock_guard lock(mutex);
        all = all || armed;
        changed.notify_all();
    }
    std::vector<int> startedSoFar() {
        const std::lock_guard lock(mutex);
        return started;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> started;
    std::set<int> released;
    bool all = false;
    bool armed = false;
    int failsOnce = -1;
};

// The query as the controller keeps it, one copy with each computation queued.
struct HeldQuery {
    std::shared_ptr<HeldQueries> held;
    HeldQuery(std::shared_ptr<HeldQueries> queries) : held(std::move(queries)) {}
    HeldQuery(const HeldQuery&) = default;
    ~HeldQuery() { held->copyLetGo(); }
    HandDistributionsResult operator()(const SolveSession&, std::uint64_t n) const {
        return (*held)(n);
    }
};

// Lets every held computation end before the controller waits for them,
// also when a check failed halfway.
struct ReleaseAtExit {
    std::shared_ptr<HeldQueries> held;
    ~ReleaseAtExit() { held->release(-1, true); }
};

ControllerEnvironment heldMachine(const std::shared_ptr<HeldQueries>& held) {
    ControllerEnvironment env = test::quietMachine();
    env.handDistributions = HeldQuery(held);
    return env;
}

}  // namespace

class ControllerDistributionsTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() { test::isolateSettings(settingsDir_); }

    // Four nodes keep every thread busy; of the four asked next, each freed
    // thread takes the newest. A node asked again goes first again, and
    // what was waiting when the results were cleared never starts.
    void theNodeAskedLastGoesFirst() {
        const auto held = std::make_shared<HeldQueries>();
        AppController c(heldMachine(held));
        const ReleaseAtExit atExit{held};
        QSignalSpy ready(&c, &AppController::handDistributions169Ready);
        for (int node = 0; node < 4; ++node) {
            c.nodeHandDistributions169(node);
        }
        QTRY_COMPARE_WITH_TIMEOUT(held->startedSoFar().size(), std::size_t(4), 20000);
        for (int node = 4; node < 8; ++node) {
            QVERIFY(c.nodeHandDistributions169(node)["pending"].toBool());
        }
        held->release(0);
        QTRY_COMPARE_WITH_TIMEOUT(held->startedSoFar().back(), 7, 20000);
        held->release(1);
        QTRY_COMPARE_WITH_TIMEOUT(held->startedSoFar().back(), 6, 20000);
        c.nodeHandDistributions169(4);  // asked again while waiting
        held->release(2);
        QTRY_COMPARE_WITH_TIMEOUT(held->startedSoFar().back(), 4, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 3, 20000);
        QCOMPARE(c.nodeHandDistributions169(0)["ok"].toBool(), true);
        QCOMPARE(c.nodeHandDistributions169(0)["evOop"].toList(), QVariantList{1.5});  // chips

        // Node 5 still waits: nobody will see it. The clear waits for those
        // under way, which end once it has dropped node 5.
        held->arm();
        c.clearResults();
        c.nodeHandDistributions169(9);
        QTRY_COMPARE_WITH_TIMEOUT(c.nodeHandDistributions169(9)["ok"].toBool(), true, 20000);
        std::vector<int> started = held->startedSoFar();
        std::sort(started.begin(), started.begin() + 4);
        QCOMPARE(started, (std::vector<int>{0, 1, 2, 3, 7, 6, 4, 9}));
        QCOMPARE(ready.count(), 4);  // the answers from before the clear are not told
    }

    // A computation that throws says the distributions are unavailable,
    // once; asking again computes again.
    void aFailedComputationSaysSoAndTriesAgain() {
        const auto held = std::make_shared<HeldQueries>();
        held->failsOnce = 3;
        AppController c(heldMachine(held));
        const ReleaseAtExit atExit{held};
        QSignalSpy ready(&c, &AppController::handDistributions169Ready);
        c.nodeHandDistributions169(3);
        held->release(3);
        QVERIFY(ready.wait(20000));
        const QVariantMap failed = c.nodeHandDistributions169(3);
        QCOMPARE(failed["ok"].toBool(), false);
        QCOMPARE(failed["pending"].toBool(), false);
        QCOMPARE(failed["nodeIndex"].toInt(), 3);
        // No reason known: the page says "Distributions unavailable."
        QCOMPARE(failed["error"].toString(), QString());

        const QVariantMap again = c.nodeHandDistributions169(3);
        QCOMPARE(again["pending"].toBool(), true);
        held->release(3);
        QVERIFY(ready.wait(20000));
        QCOMPARE(c.nodeHandDistributions169(3)["ok"].toBool(), true);
        QCOMPARE(held->startedSoFar(), (std::vector<int>{3, 3}));
    }

    // The distributions under way of a result let go (by a start, a clear,
    // an opened project or the program's close) are told to stop: computed
    // then, they answer that they have nothing instead of running to their
    // end. (Each computation holds the result as one under way does, until
    // the result is let go or 2 s have passed, and computes then.)
    void computationsOfAResultLetGoAreToldToStop_data() {
        QTest::addColumn<QString>("letGo");
        QTest::newRow("a start") << "start";
        QTest::newRow("a clear") << "clear";
        QTest::newRow("an opened project") << "open";
        QTest::newRow("a close") << "close";
    }

    void computationsOfAResultLetGoAreToldToStop() {
        QFETCH(QString, letGo);
        const QUrl project = QUrl::fromLocalFile(settingsDir_.filePath("river.tessavalproj"));
        if (letGo == "open") {
            AppController saved(test::quietMachine());
            saved.startSolveWithConfig(test::riverMap(5));
            QTRY_COMPARE_WITH_TIMEOUT(saved.statusText(), QString("Done"), 20000);
            QVERIFY(saved.saveProject(project, {{"board", "KsQd7h4c2s"}}));
        }
        struct Answers {
            std::atomic<int> started{0};
            std::atomic<int> answered{0};
            std::atomic<int> withFigures{0};
        };
        const auto answers = std::make_shared<Answers>();
        ControllerEnvironment env = test::quietMachine();
        env.handDistributions = [answers](const SolveSession& session, std::uint64_t node) {
            const SolveSession::SolvedState held = session.solved_state();
            ++answers->started;
            const QDeadlineTimer patience(2000);
            while (held && !held.solver->queries_stopped() && !patience.hasExpired()) {
                QThread::msleep(1);
            }
            const HandDistributionsResult result =
                held ? compute_node_hand_distributions(*held.game, *held.solver,
                                                       held.tables->parents(*held.game), node)
                     : HandDistributionsResult{};
            answers->withFigures += result.ok ? 1 : 0;
            ++answers->answered;
            return result;
        };
        auto c = std::make_unique<AppController>(env);
        c->startSolveWithConfig(test::tinyFlopMap());
        QTRY_COMPARE_WITH_TIMEOUT(c->statusText(), QString("Done"), 20000);
        for (int n = 0, asked = 0; asked < 4; ++n) {
            if (c->nodeMeta(n)["nodeType"] == "decision") {
                c->nodeHandDistributions169(n);
                ++asked;
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(answers->started.load(), 4, 20000);
        if (letGo == "start") {
            c->startSolveWithConfig(test::tinyFlopMap());
        } else if (letGo == "clear") {
            c->clearResults();
        } else if (letGo == "open") {
            QVERIFY(c->loadProject(project)["ok"].toBool());
        } else {
            c.reset();
        }
        QTRY_COMPARE_WITH_TIMEOUT(answers->answered.load(), 4, 20000);
        QCOMPARE(answers->withFigures.load(), 0);
    }
};

QTEST_GUILESS_MAIN(ControllerDistributionsTest)
#include "controller_distributions_test.moc"
