#include "app/app_controller.h"
#include "quiet_machine.h"
#include "result_text.h"
#include "solve_maps.h"
#include "test_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace quendal_app;

namespace {

QJsonObject readObject(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}

}  // namespace

// The project file's tree against the tree its last solve's settings give,
// and opened files solved again.
class ProjectFileTreeTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    QTemporaryDir dir_;

    QUrl url(const QString& name) const { return QUrl::fromLocalFile(dir_.filePath(name)); }

    // The saved file opened afresh: a re-solve of its spot gives the solution
    // that was saved.
    void reopenAndReSolveToTheSame(AppController& c, const QString& name) {
        c.clearResults();
        const QVariantMap r = c.loadProject(url(name));
        QVERIFY2(r["ok"].toBool(), qPrintable(r["error"].toString()));
        c.reSolveWithNodeLocks();
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QCOMPARE(c.fileSolutionCheck(), QString("same"));
    }

    void writeText(const QString& name, const QByteArray& text) {
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

private slots:
    void initTestCase() { test::isolateSettings(settingsDir_); }

    // An opened file shows the nodes it keeps and no others; a re-solve of
    // its spot brings every node back and is checked against the kept root.
    void reSolvingAnOpenedFile_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("check");
        QTest::newRow("as saved") << ""
                                  << "same";
        QTest::newRow("solved again on one thread") << "threads"
                                                    << "same";
        QTest::newRow("the kept root changed") << "root"
                                               << "differs";
    }

    void reSolvingAnOpenedFile() {
        QFETCH(QString, edit);
        QFETCH(QString, check);
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::riverMap(40));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        const int child = c.nodeActions(0)[0].toMap()["childIndex"].toInt();
        QVERIFY(c.saveProject(url("resolve.tessavalproj"), {}));
        const QVariantMap childStrategy = c.nodeHandStrategy(child);  // not in the file
        c.clearResults();
        QFile saved(dir_.filePath("resolve.tessavalproj"));
        QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(saved.errorString()));
        QJsonObject o = QJsonDocument::fromJson(saved.readAll()).object();
        if (edit == "threads") {
            QJsonObject cfg = o["lastUiCfg"].toObject();
            cfg["thread_count"] = 1;
            o["lastUiCfg"] = cfg;
        } else if (edit == "root") {
            QJsonObject caches = o["nodeCaches"].toObject();
            QJsonArray stats = caches["actionStatsByNode"].toArray();
            QJsonObject root = stats[0].toObject();
            QJsonArray rows = root["data"].toArray();
            QJsonObject first = rows[0].toObject();
            first["ev"] = first["ev"].toDouble() + 0.5;
            rows[0] = first;
            root["data"] = rows;
            stats[0] = root;
            caches["actionStatsByNode"] = stats;
            o["nodeCaches"] = caches;
        }
        writeText("resolve.tessavalproj", QJsonDocument(o).toJson());

        QVERIFY(c.loadProject(url("resolve.tessavalproj"))["ok"].toBool());
        QVERIFY(c.resultsFromFile());
        QVERIFY(c.nodeResultsHeld(0));
        QVERIFY(!c.nodeResultsHeld(child));
        QVERIFY(!c.nodeResultsHeld(c.treeNodeCount()));
        QVERIFY(c.nodeHandStrategy(child).isEmpty());

        c.reSolveWithNodeLocks();
        QTRY_VERIFY_WITH_TIMEOUT(!c.resultsFromFile(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QCOMPARE(c.fileSolutionCheck(), check);
        QVERIFY(c.nodeResultsHeld(child));
        QCOMPARE(test::canonical(c.nodeHandStrategy(child)), test::canonical(childStrategy));

        // A solve of any other kind compares nothing.
        c.startSolveWithConfig(test::riverMap(40));
        QTRY_COMPARE_WITH_TIMEOUT(c.fileSolutionCheck(), QString(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QCOMPARE(c.fileSolutionCheck(), QString());
    }

    // A file's locks are those its solution was solved with: a lock edit not
    // solved yet is left out, and the save says so; a re-solve of the opened
    // file gives the solution that was saved.
    void aFileKeepsTheLocksItsSolutionWasSolvedWith() {
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::riverMap(40));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        for (const char* hand : {"AA", "KQo", "KQs"}) {
            c.setNodeLockProbs(0, hand, {0, 1, 0});
        }
        c.reSolveWithNodeLocks();
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QVERIFY(c.saveProject(url("locked.tessavalproj"), {}));
        QVERIFY(!c.lastSaveLeftOutLockEdits());
        c.setNodeLockProbs(0, "KK", {0, 0, 1});
        QVERIFY(c.saveProject(url("locked.tessavalproj"), {}));
        QVERIFY(c.lastSaveLeftOutLockEdits());

        reopenAndReSolveToTheSame(c, "locked.tessavalproj");
        QStringList hands;
        for (const QVariant& row : c.nodeLocks(0)) {
            hands << row.toMap()["hand"].toString();
        }
        hands.sort();
        QCOMPARE(hands, (QStringList{"AA", "KQo", "KQs"}));
    }

    // A start refused for its map leaves the held result with the map it was
    // solved from, and a deal takes no lock: the file saved then opens and
    // re-solves to the same.
    void aRefusedStartLeavesAFileThatOpens() {
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::turnMap(5));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        int deal = 0;
        while (deal < c.treeNodeCount() && c.nodeMeta(deal)["nodeType"].toString() != "chance") {
            ++deal;
        }
        QVERIFY(deal < c.treeNodeCount());
        c.setNodeLockProbs(deal, "AA", {1});
        QVERIFY(c.nodeLocks(deal).isEmpty());
        QVariantMap river = test::riverMap(5);
        river["rake_percent"] = 150;
        c.startSolveWithConfig(river);
        QVERIFY(!c.running());
        QVERIFY(c.saveProject(url("refused.tessavalproj"), {}));
        reopenAndReSolveToTheSame(c, "refused.tessavalproj");
    }

    // A file whose last solve's settings give another tree than the one it
    // holds is damaged: a re-solve would solve that other tree, with the
    // file's locks at nodes of another shape. A file as saved opens,
    // re-solves with its lock to the same, and the save after it opens.
    void solveSettingsGiveTheFilesTree_data() {
        QTest::addColumn<QVariantMap>("spot");
        QTest::addColumn<QString>("member");  // none: the key is the file's own
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");  // none: the key removed
        QTest::addColumn<QString>("error");
        const QVariantMap river = test::riverMap(20);
        const QString cfg = "lastUiCfg";
        const auto node = [](int n, const char* what) {
            return QString(R"(node %1 is not the node "lastUiCfg" gives (%2))").arg(n).arg(what);
        };
        const auto notNumber = [](const char* key) {
            return QString(R"("lastUiCfg": "%1" is not a number)").arg(key);
        };
        QTest::newRow("river as saved") << river << ""
                                        << "" << QVariant() << "";
        QTest::newRow("turn as saved") << test::turnMap(5) << ""
                                       << "" << QVariant() << "";
        QTest::newRow("flop as saved") << test::tinyFlopMap() << ""
                                       << "" << QVariant() << "";
        QTest::newRow("other river bets of OOP")
            << river << cfg << "oop_river_bet_sizes" << QVariant("33")
            << R"("lastUiCfg" gives 21 nodes, the file holds 27)";
        QTest::newRow("other river bets of OOP, as many")
            << river << cfg << "oop_river_bet_sizes" << QVariant("60, 100")
            << node(0, "its actions");
        QTest::newRow("another stack")
            << river << cfg << "effective_stack" << QVariant(25) << node(0, "its stack");
        QTest::newRow("a stack beyond the engine's amounts")
            << river << cfg << "effective_stack" << QVariant(20000000)
            << R"("lastUiCfg" gives no tree: Starting pot plus twice the effective stack must )"
               R"(not exceed 21474836.47 chips)";
        QTest::newRow("another pot")
            << river << cfg << "starting_pot" << QVariant(12) << node(0, "its pot");
        // A node of the file edited: "node N", or the node the second card of
        // the first river deal leads to (node -1 in the error). The key
        // "childIndex" swaps the node's first two children.
        const QString underRiver = "node under the second river card";
        QTest::newRow("OOP's amount invested at a node")
            << river << "node 6"
            << "investedOop" << QVariant(19) << node(6, "its amounts invested");
        QTest::newRow("IP's amount invested at a node")
            << river << "node 3"
            << "investedIp" << QVariant(6) << node(3, "its amounts invested");
        QTest::newRow("a node's children swapped")
            << river << "node 1"
            << "childIndex" << QVariant() << node(1, "a child index");
        // A text is compared at its first node, then by its number.
        QTest::newRow("the player of a later node of IP's")
            << river << "node 6"
            << "player" << QVariant("OOP") << node(6, "its player");
        // The subtrees under a river card are walked once for all cards.
        QTest::newRow("a pot under the second river card of a turn")
            << test::turnMap(5) << underRiver << "pot" << QVariant(1000) << node(-1, "its pot");
        QTest::newRow("children swapped under the second river card of a turn")
            << test::turnMap(5) << underRiver << "childIndex" << QVariant()
            << node(-1, "a child index");
        QTest::newRow("pot nan") << river << cfg << "starting_pot" << QVariant("nan")
                                 << notNumber("starting_pot");
        QTest::newRow("pot inf") << river << cfg << "starting_pot" << QVariant("inf")
                                 << notNumber("starting_pot");
        QTest::newRow("pot missing")
            << river << cfg << "starting_pot" << QVariant() << notNumber("starting_pot");
        QTest::newRow("stack true")
            << river << cfg << "effective_stack" << QVariant(true) << notNumber("effective_stack");
        QTest::newRow("iterations a text")
            << river << cfg << "max_iterations" << QVariant("20") << notNumber("max_iterations");
        // A line of the smallest sizes holds a bet or raise per hundredth of
        // a chip of the stack: a line one longer than the engine takes.
        QVariantMap chain = test::riverMap(3);
        test::fillSizing(chain, "0", "0");
        chain["effective_stack"] = 2.0;
        QTest::newRow("settings whose lines are too long")
            << chain << cfg << "effective_stack" << QVariant(2.01)
            << R"("lastUiCfg": The river sizes give too many bets and raises: a betting line )"
               R"(would hold more than 200)";
        // Results say what tree they are of by the settings they were solved with.
        const QString noSettings = R"("lastUiCfg" is missing or empty beside results)";
        QTest::newRow("results without their settings")
            << river << "" << cfg << QVariant() << noSettings;
        QTest::newRow("results with empty settings")
            << river << "" << cfg << QVariant(QVariantMap()) << noSettings;
        QTest::newRow("the result's pot changed")
            << river << "results"
            << "resultStartingPot" << QVariant(18)
            << R"("resultStartingPot" is not the starting pot "lastUiCfg" gives)";
    }

    void solveSettingsGiveTheFilesTree() {
        QFETCH(QVariantMap, spot);
        QFETCH(QString, member);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, error);
        AppController c(test::quietMachine());
        c.startSolveWithConfig(spot);
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QVariantList lock(c.nodeActions(0).size(), 0.0);
        lock[0] = 1.0;
        c.setNodeLockProbs(0, "AA", lock);
        c.reSolveWithNodeLocks();
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QVERIFY(c.saveProject(url("settings.tessavalproj"), {}));
        QJsonObject o = readObject(dir_.filePath("settings.tessavalproj"));
        if (member.startsWith("node ")) {
            QJsonObject results = o["results"].toObject();
            QJsonArray meta = results["treeNodeMeta"].toArray();
            QJsonArray actions = results["treeNodeActions"].toArray();
            bool numbered = false;
            int n = member.mid(5).toInt(&numbered);
            if (!numbered) {
                int deal = 0;
                while (meta[deal].toObject()["chanceDeal"].toString() != "river") {
                    ++deal;
                }
                n = actions[deal].toArray()[1].toObject()["childIndex"].toInt();
                error.replace("node -1 ", QString("node %1 ").arg(n));
            }
            if (key == "childIndex") {
                QJsonArray children = actions[n].toArray();
                QJsonObject first = children[0].toObject();
                QJsonObject second = children[1].toObject();
                const QJsonValue firstChild = first[key];
                first[key] = second[key];
                second[key] = firstChild;
                children[0] = first;
                children[1] = second;
                actions[n] = children;
            } else {
                QJsonObject edited = meta[n].toObject();
                edited[key] = QJsonValue::fromVariant(value);
                meta[n] = edited;
            }
            results["treeNodeMeta"] = meta;
            results["treeNodeActions"] = actions;
            o["results"] = results;
        } else if (member.isEmpty() && !key.isEmpty()) {
            if (value.isValid()) {
                o[key] = QJsonValue::fromVariant(value);
            } else {
                o.remove(key);
            }
        } else if (!member.isEmpty()) {
            QJsonObject edited = o[member].toObject();
            if (value.isValid()) {
                edited[key] = QJsonValue::fromVariant(value);
            } else {
                edited.remove(key);
            }
            o[member] = edited;
        }
        writeText("settings.tessavalproj", QJsonDocument(o).toJson());
        const QByteArray before = test::resultText(c);
        const QString status = c.statusText();

        const QVariantMap r = c.loadProject(url("settings.tessavalproj"));
        if (!error.isEmpty()) {
            QCOMPARE(r["error"].toString(), "Invalid project file: " + error);
            QCOMPARE(test::resultText(c), before);
            QCOMPARE(c.statusText(), status);
            QVERIFY(c.session().solved_state());
            return;
        }
        QVERIFY2(r["ok"].toBool(), qPrintable(r["error"].toString()));
        c.reSolveWithNodeLocks();
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QCOMPARE(c.fileSolutionCheck(), QString("same"));
        QVERIFY(c.session().solved_state().game->find_node_lock(0) != nullptr);
        QVERIFY(c.saveProject(url("settings-again.tessavalproj"), {}));
        const QVariantMap again = c.loadProject(url("settings-again.tessavalproj"));
        QVERIFY2(again["ok"].toBool(), qPrintable(again["error"].toString()));
        QCOMPARE(c.nodeLocks(0).size(), 1);
    }
};

QTEST_GUILESS_MAIN(ProjectFileTreeTest)
#include "project_file_tree_test.moc"
