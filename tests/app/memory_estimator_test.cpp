#include "app/memory_estimator.h"

#include <QtTest>
#include <atomic>
#include <thread>

using namespace quendal_app;

namespace {

// An estimate that runs until it is stopped when its board says so, and
// answers its pot at once otherwise.
MemoryFigure estimateOf(const SolveConfig& config, std::uint64_t, const std::atomic<bool>& stop) {
    while (config.board == "endless" && !stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {static_cast<std::uint64_t>(config.starting_pot), false, {}};
}

SolveConfig spot(const char* board, int pot) {
    SolveConfig config;
    config.board = board;
    config.starting_pot = pot;
    return config;
}

}  // namespace

class MemoryEstimatorTest : public QObject {
    Q_OBJECT

private slots:
    // A newer request stops the estimate in progress: only its own answer
    // comes. Closing stops one in progress too.
    void theNewestRequestStopsTheOneInProgress() {
        QObject target;
        auto gate = std::make_shared<DeliveryGate>(&target);
        QList<std::pair<std::uint64_t, std::uint64_t>> answers;
        auto estimator = std::make_unique<MemoryEstimator>(
            gate,
            [&](std::uint64_t generation, MemoryFigure f) {
                answers.append({generation, f.bytes});
            },
            estimateOf);
        estimator->request(1, spot("endless", 10), 0);
        QTest::qWait(20);
        estimator->request(2, spot("AhKdQc", 20), 0);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 5000);
        QCOMPARE(answers.front(), std::make_pair(std::uint64_t{2}, std::uint64_t{20}));

        estimator->request(3, spot("endless", 30), 0);
        QTest::qWait(20);
        estimator.reset();
        QTest::qWait(20);
        QCOMPARE(answers.size(), 1);
        gate->close();
    }
};

QTEST_GUILESS_MAIN(MemoryEstimatorTest)
#include "memory_estimator_test.moc"
