// Hand distributions through the controller, with a node query that waits
// until the test lets it finish: the node asked last is computed first, what
// nobody will show is never computed, and a computation that fails says so.
#include "app/app_controller.h"
#include "quiet_machine.h"
#include "test_settings.h"

#include <QSignalSpy>
#include <QtTest>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

using namespace quendal_app;

namespace {

// Records the nodes in the order their computation starts and holds each
// until released; a failing node throws once released.
class HeldQueries {
public:
    HandDistributionsResult operator()(std::uint64_t node) {
        const int n = static_cast<int>(node);
        std::unique_lock lock(mutex_);
        started_.push_back(n);
        changed_.wait(lock, [&] { return all_ || released_.count(n) != 0; });
        released_.erase(n);
        if (failing_.count(n) != 0) {
            throw std::runtime_error("out of memory");
        }
        HandDistributionsResult r;
        r.ok = true;
        r.oop_hands = {"AhKh"};
        r.oop_ev = {150.0};
        r.oop_equity = {0.6};
        r.ip_hands = {"QsQd"};
        r.ip_ev = {-50.0};
        r.ip_equity = {0.4};
        return r;
    }
    void release(int node) {
        const std::lock_guard lock(mutex_);
        released_.insert(node);
        changed_.notify_all();
    }
    void releaseAll() {
        const std::lock_guard lock(mutex_);
        all_ = true;
        changed_.notify_all();
    }
    void setFailing(int node, bool fails) {
        const std::lock_guard lock(mutex_);
        fails ? void(failing_.insert(node)) : void(failing_.erase(node));
    }
    std::vector<int> started() {
        const std::lock_guard lock(mutex_);
        return started_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<int> started_;
    std::set<int> released_;
    std::set<int> failing_;
    bool all_ = false;
};

// Lets every held computation end before the controller waits for them,
// also when a check failed halfway.
struct ReleaseAtExit {
    std::shared_ptr<HeldQueries> held;
    ~ReleaseAtExit() { held->releaseAll(); }
};

ControllerEnvironment heldMachine(const std::shared_ptr<HeldQueries>& held) {
    ControllerEnvironment env = test::quietMachine();
    env.handDistributions = [held](const SolveSession&, std::uint64_t node) {
        return (*held)(node);
    };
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
        QTRY_COMPARE_WITH_TIMEOUT(held->started().size(), std::size_t(4), 20000);
        for (int node = 4; node < 8; ++node) {
            QVERIFY(c.nodeHandDistributions169(node)["pending"].toBool());
        }
        held->release(0);
        QTRY_COMPARE_WITH_TIMEOUT(held->started().back(), 7, 20000);
        held->release(1);
        QTRY_COMPARE_WITH_TIMEOUT(held->started().back(), 6, 20000);
        c.nodeHandDistributions169(4);  // asked again while waiting
        held->release(2);
        QTRY_COMPARE_WITH_TIMEOUT(held->started().back(), 4, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 3, 20000);
        QCOMPARE(c.nodeHandDistributions169(0)["ok"].toBool(), true);
        QCOMPARE(c.nodeHandDistributions169(0)["evOop"].toList(), QVariantList{1.5});

        c.clearResults();  // node 5 still waits: nobody will see it
        held->releaseAll();
        c.nodeHandDistributions169(9);
        QTRY_COMPARE_WITH_TIMEOUT(c.nodeHandDistributions169(9)["ok"].toBool(), true, 20000);
        std::vector<int> started = held->started();
        std::sort(started.begin(), started.begin() + 4);
        QCOMPARE(started, (std::vector<int>{0, 1, 2, 3, 7, 6, 4, 9}));
        QCOMPARE(ready.count(), 4);  // the answers from before the clear are not told
    }

    // A computation that throws says the distributions are unavailable,
    // once; asking again computes again.
    void aFailedComputationSaysSoAndTriesAgain() {
        const auto held = std::make_shared<HeldQueries>();
        held->setFailing(3, true);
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
        QCOMPARE(failed["error"].toString(),
                 QString());  // the page says "Distributions unavailable."

        held->setFailing(3, false);
        const QVariantMap again = c.nodeHandDistributions169(3);
        QCOMPARE(again["pending"].toBool(), true);
        held->release(3);
        QVERIFY(ready.wait(20000));
        QCOMPARE(c.nodeHandDistributions169(3)["ok"].toBool(), true);
        QCOMPARE(held->started(), (std::vector<int>{3, 3}));
    }
};

QTEST_GUILESS_MAIN(ControllerDistributionsTest)
#include "controller_distributions_test.moc"
