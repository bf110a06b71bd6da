#include "app/app_controller.h"
#include "app/process_memory.h"
#include "quiet_machine.h"
#include "solve_maps.h"
#include "test_settings.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>

using namespace quendal_app;

namespace {

QList<float> floatsOf(const QVariant& v) {
    QList<float> out;
    for (const QVariant& x : v.toList()) {
        out.append(x.toFloat());
    }
    return out;
}

}  // namespace

class ControllerNodesTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    std::unique_ptr<AppController> c_;

    void solveRiver() {
        c_->startSolveWithConfig(test::riverMap(60));
        QTRY_COMPARE_WITH_TIMEOUT(c_->statusText(), QString("Done"), 20000);
    }

private slots:
    void initTestCase() { test::isolateSettings(settingsDir_); }
    void init() {
        c_ = std::make_unique<AppController>(test::quietMachine());
        solveRiver();
    }
    void cleanup() { c_.reset(); }

    void cacheFirstQueries() {
        QVERIFY(c_->nodeActionStats(-1).isEmpty());
        const QVariantList stats = c_->nodeActionStats(0);
        QCOMPARE(stats.size(), 3);
        const QVariantMap first = stats[0].toMap();
        for (const char* key : {"name", "actionType", "frequency", "combos", "equity", "ev"}) {
            QVERIFY2(first.contains(key), key);
        }
        QVERIFY(first["ev"].toDouble() > 1.0 && first["ev"].toDouble() < 40.0);  // chips
        QCOMPARE(c_->nodeActionStats(0), stats);

        const QVariantMap strategy = c_->nodeHandStrategy(0);
        QCOMPARE(strategy["actionNames"].toList().size(), 3);
        QCOMPARE(strategy["actionTypeList"].toList()[1].toString(), QString("bet 50%"));
        QCOMPARE(strategy["weights"].toMap().size(), 169);
        QCOMPARE(strategy["actionProbs"].toMap()["AA"].toList().size(), 3);

        const QVariantList combos = c_->nodeHandCombos(0);
        QVERIFY(!combos.isEmpty());
        const QVariantMap row = combos[0].toMap();
        QCOMPARE(row["actionEvs"].toList().size(), 3);
        QVERIFY(!row["buckets"].toList().isEmpty());

        const QVariantList buckets = c_->nodeHandBuckets(0);
        QVERIFY(!buckets.isEmpty());
        QCOMPARE(buckets[0].toMap()["displayName"].toString(),
                 buckets[0].toMap()["name"].toString());

        // The seat rule and the pocket EVs of one hand.
        const auto state = c_->session().solved_state();
        QCOMPARE(c_->nodeSeatHandCombos(0, "ip ").size(),
                 int(state.game->card_context().pockets[1].size()));
        QCOMPARE(c_->nodeSeatHandCombos(0, "villain").size(),
                 int(state.game->card_context().pockets[0].size()));
        const QVariantList evs =
            c_->nodePocketActionEvs(0, "oop", row["c1"].toString(), row["c2"].toString());
        QCOMPARE(evs.size(), 3);
        for (int a = 0; a < 3; ++a) {
            QVERIFY(std::fabs(evs[a].toDouble() - row["actionEvs"].toList()[a].toDouble()) < 0.05);
        }

        // After a clear there is nothing left to answer from.
        c_->clearResults();
        QVERIFY(c_->nodeActionStats(0).isEmpty());
        QVERIFY(c_->nodePocketActionEvs(0, "oop", "As", "Ad").isEmpty());
    }

    // The root's statistics and combos, ready when the result arrives, are
    // what the session computes for the root.
    void rootResultsOnArrivalAreTheSessions() {
        const ActionStatsResult stats = c_->session().node_action_stats(0);
        const HandCombosResult combos = c_->session().node_hand_combos(0);
        QVERIFY(stats.ok && combos.ok);
        const QVariantList statRows = c_->nodeActionStats(0);
        QCOMPARE(statRows.size(), int(stats.ev.size()));
        for (int i = 0; i < statRows.size(); ++i) {
            const QVariantMap row = statRows[i].toMap();
            QCOMPARE(row["ev"].toDouble(), stats.ev[i] / 100.0);
            QCOMPARE(row["combos"].toDouble(), stats.combos[i]);
            QCOMPARE(row["frequency"].toFloat(), stats.frequency[i]);
        }
        const QVariantList comboRows = c_->nodeHandCombos(0);
        QCOMPARE(comboRows.size(), int(combos.rows.size()));
        for (int i = 0; i < comboRows.size(); ++i) {
            const QVariantMap row = comboRows[i].toMap();
            QCOMPARE(row["c1"].toString() + row["c2"].toString(),
                     QString::fromStdString(combos.rows[i].c1 + combos.rows[i].c2));
            QCOMPARE(row["ev"].toDouble(), combos.rows[i].ev / 100.0);
            QCOMPARE(row["weight"].toDouble(), combos.rows[i].weight);
        }
    }

    // Answering a node computes the decision nodes one action below it
    // ahead, in the background: a click on one of them finds the session's
    // own answers ready. A clear drops what was computed.
    void childrenComputedAhead() {
        c_->nodeActionStats(0);
        QTRY_VERIFY(c_->resultsAhead().idle());
        QList<int> children;
        for (const QVariant& a : c_->nodeActions(0)) {
            const int child = a.toMap()["childIndex"].toInt();
            if (c_->nodeMeta(child)["nodeType"] == "decision") {
                children.append(child);
                QVERIFY(c_->resultsAhead().holds(child));
            }
        }
        QVERIFY(children.size() >= 2);
        const ActionStatsResult stats = c_->session().node_action_stats(children[0]);
        const QVariantList rows = c_->nodeActionStats(children[0]);
        QVERIFY(!c_->resultsAhead().holds(children[0]));
        QCOMPARE(rows.size(), int(stats.ev.size()));
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].toMap()["ev"].toDouble(), stats.ev[i] / 100.0);
            QCOMPARE(rows[i].toMap()["equity"].toDouble(), stats.equity[i]);
        }
        const HandCombosResult combos = c_->session().node_hand_combos(children[0]);
        QCOMPARE(c_->nodeHandCombos(children[0]).size(), int(combos.rows.size()));
        c_->clearResults();
        QVERIFY(!c_->resultsAhead().holds(children[1]));
    }

    // Below a deal only the card asked for (the one the pointer rests on) is
    // computed ahead, not every card's node.
    void dealChildrenWaitForTheirCard() {
        c_->startSolveWithConfig(test::turnMap(3));
        QTRY_COMPARE_WITH_TIMEOUT(c_->statusText(), QString("Done"), 20000);
        int deal = 0;
        while (deal >= 0 && c_->nodeMeta(deal)["nodeType"] != "chance") {
            const QVariantList actions = c_->nodeActions(deal);
            deal = actions.isEmpty() ? -1 : actions[0].toMap()["childIndex"].toInt();  // checks
        }
        QVERIFY(deal > 0);
        c_->nodeActionStats(deal);
        c_->nodeHandCombos(deal);
        QTRY_VERIFY(c_->resultsAhead().idle());
        const QVariantList cards = c_->nodeActions(deal);
        QVERIFY(cards.size() > 30);
        for (const QVariant& card : cards) {
            QVERIFY(!c_->resultsAhead().holds(card.toMap()["childIndex"].toInt()));
        }
        const int picked = cards[7].toMap()["childIndex"].toInt();
        c_->computeNodeAhead(picked);
        QTRY_VERIFY(c_->resultsAhead().holds(picked));
    }

    // A node asked for ahead (the card the pointer rests on) is computed
    // in the background; a node that is not a decision, or outside the
    // tree, queues nothing.
    void nodeComputedAheadOnRequest() {
        int grandchild = -1;
        for (const QVariant& a : c_->nodeActions(0)) {
            for (const QVariant& b : c_->nodeActions(a.toMap()["childIndex"].toInt())) {
                const int node = b.toMap()["childIndex"].toInt();
                if (grandchild < 0 && c_->nodeMeta(node)["nodeType"] == "decision") {
                    grandchild = node;
                }
            }
        }
        QVERIFY(grandchild > 0);
        QVERIFY(!c_->resultsAhead().holds(grandchild));
        c_->computeNodeAhead(grandchild);
        QTRY_VERIFY(c_->resultsAhead().holds(grandchild));
        const int nodes = c_->treeNodeCount();
        for (const int node : {-1, nodes, nodes + 5}) {
            c_->computeNodeAhead(node);
            QVERIFY(c_->resultsAhead().idle() && !c_->resultsAhead().holds(node));
        }
        QCOMPARE(c_->nodeActionStats(grandchild).size(),
                 int(c_->session().node_action_stats(grandchild).ev.size()));
        QVERIFY(!c_->resultsAhead().holds(grandchild));
    }

    void reachByBucket() {
        const QVariantMap plain = c_->nodeHandStrategyReach169(0, "");
        QVERIFY(!plain["weights"].toMap().isEmpty());
        for (const QVariant& w : plain["weights"].toMap()) {
            QVERIFY(w.toDouble() > 0.0 && w.toDouble() <= 1.0);
        }
        const QVariantMap none = c_->nodeHandStrategyReach169(0, "no such bucket");
        QVERIFY(none["weights"].toMap().isEmpty());
        QVERIFY(none["actionProbs"].toMap().isEmpty());
        QCOMPARE(none["actionNames"], plain["actionNames"]);
        const QVariantList buckets = c_->nodeHandBuckets(0);
        const QString name = buckets[0].toMap()["name"].toString();
        const QVariantMap one = c_->nodeHandStrategyReach169(0, "  " + name.toUpper() + " ");
        QCOMPARE(one, c_->nodeHandStrategyReach169(0, name));
        QVERIFY(!one["weights"].toMap().isEmpty());
        for (const QVariant& probs : one["actionProbs"].toMap()) {
            double sum = 0;
            for (const QVariant& p : probs.toList()) {
                sum += p.toDouble();
            }
            QVERIFY(std::fabs(sum - 1.0) < 1e-6);
        }
    }

    // A deal of a paired flop, its ranges the same in every suit: the
    // spades fold onto the hearts, so a spade comes as the heart deal of its
    // rank; every listed card is its own deal.
    void chanceCardClasses() {
        QVERIFY(!c_->nodeChanceCardClasses(0)["ok"].toBool());  // a decision node
        QVariantMap cfg = test::tinyFlopMap();
        cfg["board"] = "As Ah 7d";
        cfg["max_iterations"] = 2;
        c_->startSolveWithConfig(cfg);
        QTRY_COMPARE_WITH_TIMEOUT(c_->statusText(), QString("Done"), 20000);
        int deal = -1;
        for (int n = 0; n < c_->treeNodeCount() && deal < 0; ++n) {
            deal = c_->nodeMeta(n)["nodeType"] == "chance" ? n : -1;
        }
        QVERIFY(deal > 0);
        const QVariantMap answer = c_->nodeChanceCardClasses(deal);
        QCOMPARE(answer["ok"].toBool(), true);
        const QVariantMap classes = answer["classes"].toMap();
        QCOMPARE(classes.size(), 49);
        const QVariantList actions = c_->nodeActions(deal);
        QCOMPARE(actions.size(), 37);
        for (int j = 0; j < actions.size(); ++j) {
            QCOMPARE(classes[actions[j].toMap()["name"].toString()].toInt(), j);
        }
        for (const QString rank : {"K", "7", "2"}) {
            QCOMPARE(classes[rank + "s"].typeId(), QMetaType::Int);
            QCOMPARE(classes[rank + "s"], classes[rank + "h"]);
        }
        QVERIFY(!classes.contains("As") && !classes.contains("7d"));
        for (const int n : {-1, 0, c_->treeNodeCount()}) {
            QCOMPARE(c_->nodeChanceCardClasses(n), (QVariantMap{{"ok", false}}));
        }
        c_->clearResults();
        QCOMPARE(c_->nodeChanceCardClasses(deal), (QVariantMap{{"ok", false}}));
    }

    void distributionsInTheBackground() {
        QSignalSpy ready(c_.get(), &AppController::handDistributions169Ready);
        const QVariantMap invalid = c_->nodeHandDistributions169(-1);
        QCOMPARE(invalid["error"].toString(), QString("Invalid node index."));
        QCOMPARE(invalid["nodeIndex"].toInt(), -1);
        QCOMPARE(invalid["pending"].toBool(), false);
        const QVariantMap first = c_->nodeHandDistributions169(0);
        const QVariantMap second = c_->nodeHandDistributions169(0);
        for (const QVariantMap& m : {first, second}) {
            QCOMPARE(m["pending"].toBool(), true);
            QCOMPARE(m["error"].toString(), QString("Computing\u2026"));
        }
        QVERIFY(ready.wait(20000));
        QCOMPARE(ready.count(), 1);  // one computation
        const QVariantMap done = c_->nodeHandDistributions169(0);
        QCOMPARE(done["ok"].toBool(), true);
        QCOMPARE(done["pending"].toBool(), false);
        QVERIFY(!done["oopHands"].toList().isEmpty());
        QCOMPARE(done["oopHands"].toList().size(), done["equityOop"].toList().size());

        // A computation overtaken by a clear stores and announces nothing.
        c_->nodeHandDistributions169(1);
        c_->clearResults();
        QTest::qWait(500);
        QCOMPARE(ready.count(), 1);
        const QVariantMap after = c_->nodeHandDistributions169(1);
        QCOMPARE(after["pending"].toBool(), true);  // asked anew: a fresh computation
        QVERIFY(ready.wait(20000));
        QCOMPARE(c_->nodeHandDistributions169(1)["error"].toString(),
                 QString("Distributions unavailable (no live solve state)."));
    }

    // The caches count what they hold, each entry once however often it is
    // made again: a seat's combos are asked afresh at every deal.
    void theCachesCountWhatTheyHold() {
        QTRY_VERIFY(c_->resultsAhead().idle());
        const std::uint64_t root = c_->nodeCachesBytes();
        const QVariantMap strategy = c_->nodeHandStrategy(0);
        const QVariantList oop = c_->nodeSeatHandCombos(0, "OOP");
        const std::uint64_t held = root + approximateBytes(strategy) + approximateBytes(oop);
        QCOMPARE(c_->nodeCachesBytes(), held);
        for (int deal = 0; deal < 3; ++deal) {
            c_->nodeSeatHandCombos(0, "OOP");
            c_->nodeHandStrategy(0);
        }
        QCOMPARE(c_->nodeCachesBytes(), held);
    }

    void whatTheResultGivesBackIsWhatLettingItGoFrees_data() {
        QTest::addColumn<QVariantMap>("spot");
        QTest::addColumn<int>("studied");
        QTest::addColumn<bool>("startedAgain");
        // Its solver arrays are mapped apart from the heap.
        QTest::newRow("a wide turn alone") << test::wideTurnMap() << 0 << false;
        // The root's children are computed ahead.
        QTest::newRow("a wide turn's root") << test::wideTurnMap() << 1 << false;
        // Each node's strategy by every bucket it has: entries that are the
        // node's strategy but for two keys.
        QTest::newRow("1,000 nodes of the tiny flop, every bucket")
            << test::tinyFlopMap() << 1000 << false;
        // Started again while a distribution computation reads the result.
        QTest::newRow("a wide turn started again") << test::wideTurnMap() << 0 << true;
    }

    // What the held result gives back is what letting it go frees, and the
    // caches count about what they hold (both read off what this process
    // has allocated, whatever else runs on the machine).
    void whatTheResultGivesBackIsWhatLettingItGoFrees() {
        QFETCH(QVariantMap, spot);
        QFETCH(int, studied);
        QFETCH(bool, startedAgain);
        // A distribution computation that holds the solved state until a
        // new solve runs, or a second has passed since the session let it go
        // (the start counts its spot first).
        const auto computing = std::make_shared<std::atomic<bool>>(false);
        ControllerEnvironment env = test::quietMachine();
        env.handDistributions = [computing](const SolveSession& session, std::uint64_t) {
            const SolveSession::SolvedState held = session.solved_state();
            *computing = true;
            const QDeadlineTimer start(60000);
            while (session.solved_state() && !start.hasExpired()) {
                QThread::msleep(1);
            }
            const QDeadlineTimer patience(1000);
            while (!session.is_running() && !patience.hasExpired()) {
                QThread::msleep(1);
            }
            return HandDistributionsResult{};
        };
        c_ = std::make_unique<AppController>(env);
        c_->startSolveWithConfig(spot);
        QTRY_COMPARE_WITH_TIMEOUT(c_->statusText(), QString("Done"), 60000);
        if (startedAgain) {
            c_->nodeHandDistributions169(0);
            QTRY_VERIFY(computing->load());
            c_->startSolveWithConfig(spot);
            QTRY_VERIFY_WITH_TIMEOUT(c_->running(), 60000);
            QTRY_COMPARE_WITH_TIMEOUT(c_->statusText(), QString("Done"), 60000);
        }
        QTRY_VERIFY(c_->resultsAhead().idle());
        const std::uint64_t countedBefore = c_->nodeCachesBytes();
        const std::uint64_t before = allocated_bytes().value_or(0);
        QList<int> nodes;
        for (int n = 0; n < c_->treeNodeCount() && nodes.size() < studied; ++n) {
            if (c_->nodeMeta(n)["nodeType"] == "decision") {
                nodes.append(n);
            }
        }
        for (const int n : nodes) {
            c_->nodeActionStats(n);
            c_->nodeHandCombos(n);
        }
        // Read meanwhile, as the pages read it; what comes after the
        // statistics and combos only the caches hold.
        c_->resultsReclaimableMemoryBytes();
        for (const int n : nodes) {
            c_->nodeHandStrategy(n);
            c_->nodeSeatHandCombos(n, "OOP");
            c_->nodeSeatHandCombos(n, "IP");
            for (const QVariant& bucket : c_->nodeHandBuckets(n)) {
                c_->nodeHandStrategyReach169(n, bucket.toMap()["name"].toString());
            }
        }
        QTRY_VERIFY(c_->resultsAhead().idle());
        if (!allocated_bytes() || !resident_memory_bytes()) {
            QSKIP("The heap in use cannot be read");  // the study ran all the same
        }
        const std::uint64_t back = c_->resultsReclaimableMemoryBytes();
        const std::uint64_t held = *allocated_bytes();
        // What letting go frees is read apart from the program's own count:
        // the resident size, once the free pages are handed back.
        release_free_heap();
        const std::uint64_t residentHeld = *resident_memory_bytes();
        const double counted = double(c_->nodeCachesBytes() - countedBefore);
        const double grown = double(held) - double(before);
        const double slack = grown / 8 + (64 << 10);
        QVERIFY2(
            counted <= grown + slack && counted >= grown - slack,
            qPrintable(
                QString("the caches count %1 MB for %2 MB").arg(counted / 1e6).arg(grown / 1e6)));
        c_->clearResults();
        release_free_heap();
        const double freed = double(residentHeld) - double(*resident_memory_bytes());
        // Within a margin both ways: the start leaves a little behind that
        // no result holds (its threads' own), the caches' count is an
        // estimate, and a page that still holds a block in use stays.
        const double margin = freed / 16 + (1 << 20);
        QVERIFY2(
            double(back) <= freed + margin && double(back) >= freed - margin,
            qPrintable(QString("gives back %1 MB, frees %2 MB").arg(back / 1e6).arg(freed / 1e6)));
    }

    void cachesKeepToTheirBudget_data() {
        QTest::addColumn<bool>("statsAlone");
        QTest::addColumn<int>("every");
        QTest::newRow("every query") << false << 1;
        // The combos computed with the statistics are kept until asked.
        QTest::newRow("statistics alone") << true << 1;
        // Most results computed ahead are never asked for.
        QTest::newRow("every query of every third node") << false << 3;
    }

    // Asking for ever more nodes does not grow the program past the
    // caches' budget: the least recently used nodes' entries go, are no
    // longer counted, and come back the same when asked; the results
    // computed ahead count within it. A node asked now and then stays. (The
    // heap this process has in use is measured: whatever else runs on the
    // machine leaves it as it is.)
    void cachesKeepToTheirBudget() {
        QFETCH(bool, statsAlone);
        QFETCH(int, every);
        if (!heap_in_use_bytes()) {
            QSKIP("The heap in use cannot be read");
        }
        c_->startSolveWithConfig(test::wideTurnMap());
        QTRY_COMPARE_WITH_TIMEOUT(c_->statusText(), QString("Done"), 60000);
        QList<int> decisions;
        for (int n = 0; n < c_->treeNodeCount() && decisions.size() < 1200; ++n) {
            if (c_->nodeMeta(n)["nodeType"].toString() == "decision") {
                decisions.append(n);
            }
        }
        QCOMPARE(decisions.size(), 1200);
        const std::uint64_t budget = AppController::kNodeCacheBudgetBytes;
        const std::uint64_t heapAtResult = *heap_in_use_bytes();
        const QVariantList firstCombos = c_->nodeHandCombos(decisions[1]);
        const QVariantList firstStats = c_->nodeActionStats(decisions[1]);
        QList<std::uint64_t> heap;
        const auto measure = [&] {
            QTRY_VERIFY(c_->resultsAhead().idle());
            heap.append(*heap_in_use_bytes());
        };
        for (int k = 0, asked = 0; k < decisions.size(); k += every) {
            c_->nodeActionStats(decisions[k]);
            if (!statsAlone) {
                c_->nodeHandCombos(decisions[k]);
                c_->nodeHandStrategy(decisions[k]);
                c_->nodeHandBuckets(decisions[k]);
            }
            if (k % 25 == 0) {  // asked again now and then: held, nothing made or dropped
                const std::uint64_t held = c_->resultsReclaimableMemoryBytes();
                c_->nodeActionStats(decisions[0]);
                QCOMPARE(c_->resultsReclaimableMemoryBytes(), held);
            }
            QVERIFY(c_->nodeCachesBytes() <= budget);
            if (++asked == 400) {
                measure();
            }
        }
        measure();
        const auto grew = [&](std::uint64_t bytes) { return (double(bytes) - heapAtResult) / 1e6; };
        // 800 nodes more once the budget is full, about 0.3 MB each without a bound.
        QVERIFY2(
            heap.last() < heap.first() + (24ull << 20),
            qPrintable(
                QString("grew %1 MB, then %2 MB").arg(grew(heap.first())).arg(grew(heap.last()))));
        // The caches and the results computed ahead hold about their budget
        // (their count is an estimate), not the budget and those results.
        QVERIFY2(heap.last() - heapAtResult <= budget + budget / 16,
                 qPrintable(QString("grew %1 MB for a budget of %2 MB")
                                .arg(grew(heap.last()))
                                .arg(budget / 1e6)));
        QCOMPARE(c_->nodeHandCombos(decisions[1]), firstCombos);
        QCOMPARE(c_->nodeActionStats(decisions[1]), firstStats);
    }

    void nodeLocks() {
        QCOMPARE(c_->nodeActions(0).size(), 3);
        c_->setNodeLockProbs(0, "AKs", {1, 0.5, 0.5});
        QVariantList rows = c_->nodeLocks(0);
        QCOMPARE(rows.size(), 1);  // no seeding
        QVariantMap r = rows[0].toMap();
        QCOMPARE(floatsOf(r["actionProbs"]), (QList<float>{0.5f, 0.25f, 0.25f}));
        QCOMPARE(r["actionIndex"].toInt(), -1);
        QCOMPARE(r["actionProb"].toDouble(), 1.0);
        // What is not a probability per action is no lock: the lock stays.
        for (const QVariantList& bad :
             {QVariantList{0, -1}, QVariantList{1.5, 0, 0}, QVariantList{1e308, 1e308, 1e308},
              QVariantList{0, 0, 0}, QVariantList{}, QVariantList{"all", 0, 0},
              QVariantList{1, 0, 0, 5}}) {
            c_->setNodeLockProbs(0, "AKs", bad);
            QCOMPARE(floatsOf(c_->nodeLocks(0)[0].toMap()["actionProbs"]),
                     (QList<float>{0.5f, 0.25f, 0.25f}));
        }
        // Only the 169 classes as the program writes them are locked: a
        // project file keeps no other.
        for (const char* label : {"AK", "KAs", "aks", "AsKs", "22+"}) {
            c_->setNodeLockProbs(0, label, {1, 0, 0});
            c_->setNodeLock(0, label, 0, 1.0);
        }
        QCOMPARE(c_->nodeLocks(0).size(), 1);
        c_->clearNodeLocks(0);
        // An action the node does not have is no lock either.
        c_->setNodeLock(0, "QQ", 3, 1.0);
        QCOMPARE(c_->nodeLocks(0).size(), 0);

        // The first setNodeLock freezes every class at the solved strategy.
        c_->setNodeLock(0, "QQ", 1, 0.7);
        rows = c_->nodeLocks(0);
        QCOMPARE(rows.size(), 169);
        for (const QVariant& row : rows) {
            const QVariantMap m = row.toMap();
            if (m["hand"] == "QQ") {
                QCOMPARE(floatsOf(m["actionProbs"]), (QList<float>{0.15f, 0.7f, 0.15f}));
                QCOMPARE(m["actionIndex"].toInt(), 1);
                QCOMPARE(m["actionProb"].toDouble(), 0.7);
            } else {
                QCOMPARE(m["actionIndex"].toInt(), -1);
            }
        }
        c_->setNodeLock(0, "QQ", 1, 1.4);
        c_->setNodeLock(0, "JJ", -1, 0.7);
        QCOMPARE(c_->nodeLocks(0).size(), 169);  // seeded once only
        for (const QVariant& row : c_->nodeLocks(0)) {
            const QVariantMap m = row.toMap();
            if (m["hand"] == "QQ") {
                QCOMPARE(floatsOf(m["actionProbs"]), (QList<float>{0.0f, 1.0f, 0.0f}));
                QCOMPARE(m["actionProb"].toDouble(), 1.0);
            } else if (m["hand"] == "JJ") {
                QCOMPARE(floatsOf(m["actionProbs"])[0], 0.7f);
                QCOMPARE(m["actionIndex"].toInt(), -1);
            }
        }
        // Bad arguments change nothing.
        const int count = c_->treeNodeCount();
        c_->setNodeLock(-1, "AA", 0, 1);
        c_->setNodeLockProbs(2, "", {1});
        c_->setNodeLock(count, "AA", 0, 1);
        c_->setNodeLockProbs(count + 5, "AA", {1});
        QVERIFY(c_->nodeLocks(count).isEmpty());
        QVERIFY(c_->nodeLocks(-1).isEmpty());

        // A re-solve carries the locks into the game; a plain start drops them.
        c_->reSolveWithNodeLocks();
        QTRY_COMPARE_WITH_TIMEOUT(c_->statusText(), QString("Done"), 20000);
        QVERIFY(c_->session().solved_state().game->find_node_lock(0) != nullptr);
        QCOMPARE(c_->nodeLocks(0).size(), 169);
        const int other = c_->nodeActions(0)[0].toMap()["childIndex"].toInt();
        c_->setNodeLockProbs(other, "KK", {1, 0});
        c_->clearNodeLocks(0);
        QVERIFY(c_->nodeLocks(0).isEmpty());
        QCOMPARE(c_->nodeLocks(other).size(), 1);
        c_->startSolveWithConfig(test::riverMap(5));
        QTRY_VERIFY_WITH_TIMEOUT(c_->nodeLocks(other).isEmpty(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(c_->statusText(), QString("Done"), 20000);
    }
};

QTEST_GUILESS_MAIN(ControllerNodesTest)
#include "controller_nodes_test.moc"
