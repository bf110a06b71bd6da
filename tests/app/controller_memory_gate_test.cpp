// The memory gate of a start: what it lets through fits, what it refuses
// changes nothing, and its figures read as a person reads them.
#include "../core/address_space_limit.h"
#include "../core/scoped_env.h"
#include "app/app_controller.h"
#include "app/process_memory.h"
#include "app/solve_config_map.h"
#include "memory_group.h"
#include "peak_resident.h"
#include "session/node_lock_expansion.h"
#include "solve_maps.h"
#include "solve_test_machine.h"
#include "test_settings.h"

#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <memory>

using namespace quendal_app;
using test::FakeMachine;
using test::hugeFlopMap;
using test::kGiB;
using test::QueuedCallCount;

class ControllerMemoryGateTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    FakeMachine machine_;

private slots:
    void initTestCase() { test::isolateSettings(settingsDir_); }
    void init() {
        QSettings().clear();
        machine_ = FakeMachine{};
    }

    // What the gate lets through never grows the process past the free
    // memory it counted: with just what it asks free, the held spot started
    // again and re-solved with a lock stay within it at their peak.
    void theGateKeepsItsPromise() {
#ifdef TESSAVAL_SANITIZED
        QSKIP("A sanitizer's allocator holds freed memory back from reuse");
#endif
        const QString range = "22+, A2s+, K9s+, QTs+, JTs, ATo+, KJo+";
        QVariantMap cfg{{"board", "Ah8d3c"},
                        {"starting_pot", 10.0},
                        {"effective_stack", 100.0},
                        {"max_iterations", 3},
                        {"target_exploitability", 0.0},
                        {"thread_count", 4},
                        {"oop_range", range},
                        {"ip_range", "QQ+, AQs+, AKo, 98s, 87s"}};
        test::fillSizing(cfg, "50", "a");
        AppController c(machine_.environment());
        c.startSolveWithConfig(cfg);
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 60000);
        c.nodeHandCombos(0);
        for (const bool reSolve : {false, true}) {
            QueuedCallCount answers(&c);
            c.requestSolveMemoryEstimate(cfg);
            QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 20000);
            const std::uint64_t need = c.solveRequiredMemoryBytes();
            const std::uint64_t back = c.resultsReclaimableMemoryBytes();
            const std::uint64_t free = need > back ? need - back + 1 : 1;
            machine_.memory = PhysicalMemory{16 * kGiB, free};
            const std::uint64_t before = *resident_memory_bytes();
            if (!test::resetPeakResident()) {
                QSKIP("The kernel does not reset the peak resident size");
            }
            if (reSolve) {
                c.setNodeLockProbs(0, "AA", {1, 0, 0});
                c.reSolveWithNodeLocks();
            } else {
                c.startSolveWithConfig(cfg);
            }
            QVERIFY2(c.running(), qPrintable(c.statusText()));
            QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 60000);
            const std::uint64_t peak = *test::peakResidentBytes();
            QVERIFY2(peak <= before + free,
                     qPrintable(QString("need %1 MB, given back %2 MB: grew %3 MB, %4 MB free")
                                    .arg(need / 1e6)
                                    .arg(back / 1e6)
                                    .arg((double(peak) - double(before)) / 1e6)
                                    .arg(free / 1e6)));
            machine_.memory = PhysicalMemory{16 * kGiB, 12 * kGiB};
        }
    }

    // A re-solve's need counts its node locks, and the gate decides before
    // anything of them is built. Every decision node of a wide turn spot
    // locked (each class of the node frozen), the seats holding different
    // numbers of hands (a node counts its acting seat's): with just less
    // free memory than the need, the re-solve is refused, the process does
    // not grow and nothing held changes; with just enough, it runs within
    // what it counted.
    void theGateCountsNodeLocksBeforeBuildingThem() {
        const QString wide =
            "22+,A2s+,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,72s+,62s+,52s+,42s+,32s,"
            "A2o+,K2o+,Q2o+,J2o+,T2o+,92o+,82o+";
        const QString narrower = "22+,A2s+,K2s+,Q2s+,J2s+,T2s+,A2o+,K2o+,Q2o+";
        QVariantMap cfg{
            {"board", "KsQd7h4c"},       {"starting_pot", 10.0}, {"effective_stack", 60.0},
            {"starting_street", "turn"}, {"max_iterations", 2},  {"target_exploitability", 0.0},
            {"thread_count", 4},         {"oop_range", wide},    {"ip_range", narrower}};
        test::fillSizing(cfg, "33, 75", "a");
        AppController c(machine_.environment());
        c.startSolveWithConfig(cfg);
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 60000);
        QueuedCallCount answers(&c);
        c.requestSolveMemoryEstimate(cfg);
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 20000);
        const std::uint64_t unlocked = c.solveRequiredMemoryBytes();

        // What the need counts for the locks, and what the records handed to
        // the solve and the game's strategies of the locked nodes hold at least.
        std::uint64_t counted = 0;
        std::uint64_t held = 0;
        QList<int> locked;
        const quendal::Game* heldGame = nullptr;
        {
            const auto state = c.session().solved_state();
            heldGame = state.game.get();
            for (std::size_t n = 0; n < heldGame->nodes().size(); ++n) {
                const quendal::NodeState& node = heldGame->nodes()[n];
                if (node.type != quendal::kDecisionNode) {
                    continue;
                }
                c.setNodeLock(int(n), "AA", 0, 1.0);
                const std::uint64_t records = c.nodeLocks(int(n)).size();
                const std::uint64_t actions = node.actions.size();
                const std::uint64_t hands = heldGame->card_context().pockets[node.player].size();
                counted += locked_node_bytes(records, records * actions, actions, hands);
                held += records * sizeof(SolveNodeLock) + actions * hands * sizeof(float);
                locked << int(n);
            }
        }
        QCOMPARE(locked.size(), 2410);
        QVERIFY2(counted >= held && counted < held + held / 2,
                 qPrintable(QString("counted %1 MB for %2 MB").arg(counted / 1e6).arg(held / 1e6)));
        const std::uint64_t need = AppController::withMoreCounted(unlocked, counted);
        const QVariantList rootLocks = c.nodeLocks(0);
        const QVariantMap lastMap = c.lastSolveConfig();
        const QString summary = c.resultsSummary();

        for (const bool enough : {false, true}) {
            const std::uint64_t back = c.resultsReclaimableMemoryBytes();
            const std::uint64_t free = need - back + (enough ? 1 : 0);
            machine_.memory = PhysicalMemory{16 * kGiB, free};
            const double before = double(*resident_memory_bytes());
            const bool peakReset = test::resetPeakResident();
            c.reSolveWithNodeLocks();
            const auto figures = [&] {
                return QString("need %1 MB (%2 MB without locks), %3 MB free: grew %4 MB")
                    .arg(need / 1e6)
                    .arg(unlocked / 1e6)
                    .arg(free / 1e6)
                    .arg((double(*test::peakResidentBytes()) - before) / 1e6);
            };
            if (!enough) {
                QVERIFY2(c.statusText().startsWith("Not enough memory: this spot needs "),
                         qPrintable(c.statusText()));
                QVERIFY(!c.running());
                QCOMPARE(c.session().solved_state().game.get(), heldGame);
                QCOMPARE(c.resultsSummary(), summary);
                QCOMPARE(c.lastSolveConfig(), lastMap);
                QCOMPARE(c.nodeLocks(0), rootLocks);
#ifndef TESSAVAL_SANITIZED
                QVERIFY2(!peakReset || double(*test::peakResidentBytes()) < before + counted / 20,
                         qPrintable(figures()));
#endif
                continue;
            }
            QVERIFY2(c.running(), qPrintable(c.statusText() + ": " + figures()));
            QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 60000);
            const auto state = c.session().solved_state();
            for (const int n : locked) {
                QVERIFY(state.game->find_node_lock(std::size_t(n)) != nullptr);
            }
#ifndef TESSAVAL_SANITIZED
            QVERIFY2(!peakReset || double(*test::peakResidentBytes()) <= before + free,
                     qPrintable(figures()));
#endif
        }
        machine_.memory = PhysicalMemory{16 * kGiB, 12 * kGiB};
    }

    // A spot that needs a little more than is available: refused. The two
    // figures on the page read apart; the refusal's, which would not with
    // two decimals, become "more than" what is available.
    void aSpotJustBeyondTheFreeMemoryIsRefused() {
        std::uint64_t need = 0;
        {
            AppController probe(machine_.environment());
            probe.requestSolveMemoryEstimate(test::riverMap());
            QTRY_VERIFY_WITH_TIMEOUT(probe.solveRequiredMemoryBytes() > 1000, 20000);
            need = probe.solveRequiredMemoryBytes();
        }
        machine_.memory = PhysicalMemory{16 * kGiB, need - 1000};
        AppController c(machine_.environment());
        QSignalSpy changed(&c, &AppController::solveRequiredMemoryChanged);
        c.requestSolveMemoryEstimate(test::riverMap());
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() == 1, 20000);
        const auto [needText, availableText] =
            AppController::formatGigabytesApart(need, need - 1000);
        QVERIFY2(needText != availableText, qPrintable(needText));
        QCOMPARE(c.solveRequiredMemoryText(), needText);
        QCOMPARE(c.effectiveAvailableMemoryText(), availableText);
        // The set-up page says it as the start does.
        const QString shortfall = c.memoryShortfallText();
        c.startSolveWithConfig(test::riverMap());
        QCOMPARE(c.statusText(),
                 QString("Not enough memory: this spot needs more than the %1 available")
                     .arg(AppController::formatGigabytes(need - 1000, 1)));
        QCOMPARE(shortfall, c.statusText());
        QVERIFY(!c.running());
        machine_.memory = PhysicalMemory{16 * kGiB, need + 1};
        c.refreshAvailableMemory();
        QCOMPARE(c.memoryShortfallText(), QString());
    }

    // Counted up to the memory free when the start was pressed, a spot
    // beyond it is "at least" that much: a figure that decides a refusal,
    // never a start. When more is free by the answer (another program has
    // ended), the spot is counted again up to that, and judged whole.
    void freeMemoryRisingDuringAStartsCount_data() {
        QTest::addColumn<double>("risesTo");  // of the spot's need
        QTest::addColumn<bool>("runs");
        QTest::newRow("still short of the spot") << 0.8 << false;
        QTest::newRow("enough for the spot") << 2.0 << true;
    }

    void freeMemoryRisingDuringAStartsCount() {
        QFETCH(double, risesTo);
        QFETCH(bool, runs);
        QVariantMap spot = test::wideTurnMap();
        spot["oop_range"] = spot["ip_range"] = hugeFlopMap()["oop_range"];
        const std::uint64_t need = AppController::withMemoryMargin(
            SolveSession::estimate_solve_memory(buildSolveConfig(spot, nullptr, 4), nullptr)
                ->total_bytes);
        auto available = std::make_shared<std::atomic<std::uint64_t>>(need / 4);
        auto counts = std::make_shared<std::atomic<int>>(0);
        ControllerEnvironment env = machine_.environment();
        env.memory = [available] {
            return std::optional<PhysicalMemory>(PhysicalMemory{16 * kGiB, available->load()});
        };
        env.estimate = [=](const SolveConfig& config, std::uint64_t limit,
                           const std::atomic<bool>* stop, std::string* error) {
            auto figure = SolveSession::estimate_solve_memory(config, error, limit, stop);
            ++*counts;
            available->store(static_cast<std::uint64_t>(double(need) * risesTo));
            return figure;
        };
        AppController c(env);
        c.startSolveWithConfig(spot);
        QTRY_VERIFY_WITH_TIMEOUT(!c.startPending(), 20000);
        QCOMPARE(counts->load(), 2);
        QCOMPARE(c.running(), runs);
        if (!runs) {
            QVERIFY2(c.statusText().startsWith("Not enough memory: "), qPrintable(c.statusText()));
        }
        c.clearResults();
    }

    // The refusal's figures: what a person reads, never a lower bound a byte
    // above what is available.
    void notEnoughMemoryTexts_data() {
        QTest::addColumn<quint64>("need");
        QTest::addColumn<bool>("atLeast");
        QTest::addColumn<quint64>("available");
        QTest::addColumn<QString>("status");
        const quint64 gib = kGiB;
        const QString exact = "Not enough memory: this spot needs %1, %2 are available";
        const QString moreThan = "Not enough memory: this spot needs more than the %1 available";
        QTest::newRow("a lower bound") << 4 * gib + 1 << true << 4 * gib << moreThan.arg("4.00 GB");
        QTest::newRow("apart") << 6 * gib << false << 4 * gib << exact.arg("6.0 GB", "4.0 GB");
        QTest::newRow("apart with two decimals")
            << quint64(1.53 * gib) << false << quint64(1.47 * gib)
            << exact.arg("1.53 GB", "1.47 GB");
        QTest::newRow("not apart with two decimals")
            << quint64(0.3743 * gib) << false << quint64(0.3742 * gib) << moreThan.arg("0.37 GB");
        QTest::newRow("from 10 up")
            << 12 * gib + 100 * 1048576ull << false << 12 * gib << exact.arg("12.1 GB", "12.0 GB");
        QTest::newRow("megabytes") << 50 * 1048576ull + 300 * 1024 << false << 50 * 1048576ull
                                   << exact.arg("50.3 MB", "50.0 MB");
    }

    void notEnoughMemoryTexts() {
        QFETCH(quint64, need);
        QFETCH(bool, atLeast);
        QFETCH(quint64, available);
        QFETCH(QString, status);
        QCOMPARE(AppController::notEnoughMemoryStatus({need, atLeast, {}}, available).text(),
                 status);
    }

    // Refused by its own count before anything is built, whatever figure was
    // published for another spot; the spot's own figure says "at least". An
    // address-space cap turns a start that builds into an error.
    void aSpotBeyondTheMachineIsRefusedBeforeAnythingIsBuilt() {
#ifdef TESSAVAL_SANITIZED
        QSKIP("a sanitizer's reservations do not fit an address-space limit");
#endif
        ScopedEnv workers("QUENDAL_CARDCTX_MAX_WORKERS", "2");
        ScopedAddressSpaceLimit cap(2 * kGiB);
        QVERIFY(cap.active());
        machine_.memory = PhysicalMemory{16 * kGiB, 4 * kGiB};
        AppController c(machine_.environment());
        QSignalSpy running(&c, &AppController::runningChanged);
        QSignalSpy estimated(&c, &AppController::solveRequiredMemoryChanged);
        c.requestSolveMemoryEstimate(test::riverMap());
        QTRY_COMPARE_WITH_TIMEOUT(estimated.count(), 1, 20000);
        const QVariantMap huge = hugeFlopMap();
        c.startSolveWithConfig(huge);
        // The count stops just past what is available.
        const QString refusal =
            "Not enough memory: this spot needs more than the 4.00 GB available";
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), refusal, 20000);

        c.requestSolveMemoryEstimate(huge);
        QTRY_VERIFY_WITH_TIMEOUT(!c.solveRequiredMemoryCounting(), 20000);
        QVERIFY(c.solveRequiredMemoryBytes() > 16 * kGiB);
        QCOMPARE(c.solveRequiredMemoryText(),
                 "at least " + AppController::formatGigabytes(c.solveRequiredMemoryBytes()));
        c.startSolveWithConfig(huge);
        QCOMPARE(c.statusText(), refusal);
        QCOMPARE(running.count(), 0);
        QVERIFY(!c.session().is_running());
        QVERIFY(!c.session().solved_state());
    }

    // Under a limit on a group above the process's own, which the kernel
    // enforces by killing, the machine's figures are the limit's and a spot
    // above them is refused before anything is built.
    void aMemoryGroupsLimitRefusesTheStart() {
        ScopedMemoryGroup group(2 * kGiB);
        if (!group.active()) {
            QSKIP(qPrintable("no memory group can be made here: " +
                             QString::fromStdString(group.reason())));
        }
        AppController c;
        QVERIFY(c.systemMemoryBytes() <= 2 * kGiB);
        QVERIFY(c.systemAvailableMemoryBytes() <= 2 * kGiB);
        c.startSolveWithConfig(hugeFlopMap());
        QTRY_VERIFY_WITH_TIMEOUT(!c.startPending(), 20000);
        QVERIFY2(c.statusText().startsWith("Not enough memory: this spot needs more than the "),
                 qPrintable(c.statusText()));
        QVERIFY(!c.running());
        QVERIFY(!c.session().is_running());
    }
};

QTEST_GUILESS_MAIN(ControllerMemoryGateTest)
#include "controller_memory_gate_test.moc"
