/*
 * Exercises the project file read through AppController::loadProject and readProjectFile: damaged
 * texts must be refused with a given error and leave results, status, locks and any running solve
 * as they were, while sound texts open with as many nodes as the reader finds. initTestCase solves
 * and saves a river once into savedRiver_, and the _data functions then edit that text, so it has
 * to run before them. Other slots hold JsonSkeleton, the check that runs before any member is
 * read, to QJsonDocument's answers over fixed and randomly damaged texts, and cover FileBytes on a
 * file that shrinks and a load that runs out of address space.
 */
#include "../../core/address_space_limit.h"
#include "app/app_controller.h"
#include "app/project_file/file_bytes.h"
#include "app/project_file/json_skeleton.h"
#include "app/project_file/project_file.h"
#include "quiet_machine.h"
#include "result_text.h"
#include "solve_maps.h"
#include "test_settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <optional>

using namespace quendal_app;

namespace {

// A small solved spot as a file holds it: a check, the turn dealt (Ah or 2c),
// a check to a showdown. Each node has a pot of its own so that a row can
// change one node's member. It is not the tree its settings give: rows about
// other faults find those first, or drop the settings.
const QByteArray kSmallTree = R"({"format": "quendal_project", "version": 1,
  "project": {"boardText": "KsQd7h", "startingPot": 10, "effectiveStack": 20},
  "hasResults": true,
  "results": {"resultStartingPot": 10, "resultIterations": 5,
    "treeNodeMeta": [
      {"nodeType": "decision", "player": "OOP", "chanceDeal": "", "pot": 10, "investedOop": 0, "investedIp": 0, "effectiveStack": 20, "hasChildren": true},
      {"nodeType": "chance", "player": "", "chanceDeal": "turn", "pot": 11, "hasChildren": true},
      {"nodeType": "decision", "player": "IP", "chanceDeal": "", "pot": 12, "hasChildren": true},
      {"nodeType": "terminal", "player": "", "chanceDeal": "", "pot": 13, "hasChildren": false},
      {"nodeType": "terminal", "player": "", "chanceDeal": "", "pot": 14, "hasChildren": false}],
    "treeNodeActions": [
      [{"actionType": "check", "name": "Check", "frequency": 1, "childIndex": 1}],
      [{"actionType": "chance", "name": "Ah", "frequency": 0.5, "childIndex": 2}, {"actionType": "chance", "name": "2c", "frequency": 0.5, "childIndex": 4}],
      [{"actionType": "bet 50%", "name": "Bet 50%", "frequency": 1, "childIndex": 3}],
      [], []]},
  "nodeLocks": [], "lastUiCfg": {"board": "KsQd7h", "starting_street": "flop", "oop_range": "AA, KQ",
    "ip_range": "QQ", "oop_flop_bet_sizes": "50", "oop_flop_raise_sizes": "a",
    "oop_turn_bet_sizes": "50", "oop_turn_raise_sizes": "a", "oop_river_bet_sizes": "50",
    "oop_river_raise_sizes": "a", "ip_flop_bet_sizes": "50", "ip_flop_raise_sizes": "a",
    "ip_turn_bet_sizes": "50", "ip_turn_raise_sizes": "a", "ip_river_bet_sizes": "50",
    "ip_river_raise_sizes": "a", "starting_pot": 10, "effective_stack": 20}})";

// The small tree with each `from` (found once) replaced by its `to`.
QByteArray smallTreeWith(std::initializer_list<std::pair<const char*, const char*>> edits) {
    // Edits apply in order on the text as already changed, so a second `from` may point into the
    // first edit's output.
    QByteArray text = kSmallTree;
    for (const auto& [from, to] : edits) {
        // Each `from` must occur exactly once, so that replace, which changes every match, changes
        // only the one place meant; Q_ASSERT checks this only in builds that keep assertions.
        Q_ASSERT(text.count(from) == 1);
        text.replace(from, to);
    }
    return text;
}

// The text without its last solve's settings, which give another tree.
QByteArray withoutSolveSettings(const QByteArray& text) {
    // lastUiCfg is the last member of kSmallTree, so cutting at its separating comma and closing
    // the outer object with "}" still leaves a whole document.
    return text.left(text.indexOf(R"(, "lastUiCfg")")) + "}";
}

}  // namespace

// The project file read: damaged files and documents, refused before the
// load changes anything, and sound ones, opened as they are.
class ProjectFileReadTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    // Every slot writes its files here under fixed names, and a write truncates, so a later row
    // replaces an earlier row's file.
    QTemporaryDir dir_;
    QByteArray savedRiver_;  // a river spot as the program saves it

    // A local-file URL, the form loadProject and saveProject take.
    QUrl url(const QString& name) const { return QUrl::fromLocalFile(dir_.filePath(name)); }

    void writeText(const QString& name, const QByteArray& text) {
        QFile f(dir_.filePath(name));
        // A failed QVERIFY only returns from this helper, so the calling test carries on after the
        // failure is recorded.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

private slots:
    // QtTest runs initTestCase before any _data function, so savedRiver_ already holds the saved
    // solve when the rows below are built from it.
    void initTestCase() {
        test::isolateSettings(settingsDir_);
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::riverMap(5));
        // Waits up to 20 s for the five-unit river solve to finish, so that a file with results
        // can be saved.
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QVERIFY(c.saveProject(url("saved.tessavalproj"), {}));
        QFile saved(dir_.filePath("saved.tessavalproj"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The whole saved text, with results and node caches as the program writes them.
        savedRiver_ = saved.readAll();
    }

    // A small river is solved and saved, a larger turn solve is started, and the small file is
    // loaded while that solve iterates: the load must stop the solve and keep what it loaded, and
    // the stopped solve must never replace it.
    void loadingDuringASolveIsNeverOverwritten() {
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::riverMap(30));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QVERIFY(c.saveProject(url("small.tessavalproj"), {}));
        const QString summary = c.resultsSummary();
        // turnMap(200) is larger than riverMap(30), so the status reaches "Iter " before the solve
        // ends.
        c.startSolveWithConfig(test::turnMap(200));
        QTRY_VERIFY_WITH_TIMEOUT(c.statusText().startsWith("Iter "), 20000);
        QSignalSpy running(&c, &AppController::runningChanged);
        QVERIFY(c.loadProject(url("small.tessavalproj"))["ok"].toBool());
        // One runningChanged means the load stopped the solve exactly once, with no further start
        // or stop signalled.
        QCOMPARE(running.count(), 1);
        QVERIFY(!c.running());
        c.session().solved_state();  // the session keeps nothing
        QTRY_VERIFY_WITH_TIMEOUT(!c.session().is_running(), 20000);
        // Gives any delivery still queued from the stopped session time to arrive before the
        // summary is compared.
        QTest::qWait(100);
        // The summary taken before the turn solve started must be back unchanged: a loaded file is
        // never overwritten by the solve it stopped.
        QCOMPARE(c.resultsSummary(), summary);
        QVERIFY(c.statusText().startsWith("Loaded project ("));
        QVERIFY(!c.running());
    }

    // Each row gives a text and the start of the error that both loadProject and readProjectFile
    // must return for it.
    void damagedFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        // The document is left open after a valid format and version, so each row adds its members
        // and closes the brace itself.
        const QByteArray head = R"({"format": "quendal_project", "version": 1, )";
        // An empty file is no JSON document at all.
        QTest::newRow("empty") << QByteArray() << "Invalid JSON";
        QTest::newRow("truncated") << head + R"("project": {"a": [1, 2)"
                                   << "Invalid JSON";
        // A well-formed document whose root is an array, not an object, fails on its format.
        QTest::newRow("bare array") << QByteArray("[1, 2]") << "Unrecognized project format";
        // The format text is compared case for case: one capital letter is another format.
        QTest::newRow("format case") << QByteArray(R"({"format": "Quendal_project", "version": 1})")
                                     << "Unrecognized project format";
        // Only version 1 is read; a missing version is refused like an unknown one.
        QTest::newRow("version 2") << QByteArray(R"({"format": "quendal_project", "version": 2})")
                                   << "Unsupported project version";
        QTest::newRow("no version")
            << QByteArray(R"({"format": "quendal_project"})") << "Unsupported project version";
        // The rows from here on are well-formed JSON whose members have the wrong type or range.
        QTest::newRow("project not an object") << head + R"("project": [1]})"
                                               << "Invalid project file";
        QTest::newRow("hasResults text") << head + R"("hasResults": "yes"})"
                                         << "Invalid project file";
        QTest::newRow("results an array") << head + R"("hasResults": true, "results": []})"
                                          << "Invalid project file";
        // 1e300 is a valid JSON number but cannot be a count of iterations.
        QTest::newRow("huge iterations")
            << head + R"("hasResults": true, "results": {"resultIterations": 1e300}})"
            << "Invalid project file";
        // One node of meta against zero action lists: the two arrays must be of the same length.
        QTest::newRow("meta and actions differ")
            << head +
                   R"("hasResults": true, "results": {"treeNodeMeta": [{}], "treeNodeActions": []}})"
            << "Invalid project file";
        // In a tree of one node, child index 4 points past its end.
        QTest::newRow("child beyond the tree")
            << head +
                   R"("hasResults": true, "results": {"treeNodeMeta": [{}], "treeNodeActions": [[{"childIndex": 4}]]}})"
            << "Invalid project file";
        // A pot of 1e12 is refused as out of range, though it is finite.
        QTest::newRow("huge pot")
            << head +
                   R"("hasResults": true, "results": {"treeNodeMeta": [{"pot": 1e12}], "treeNodeActions": [[]]}})"
            << "Invalid project file";
        // Cached node 7 does not exist in a one-node tree.
        QTest::newRow("cache index beyond the tree")
            << head +
                   R"("hasResults": true, "results": {"treeNodeMeta": [{}], "treeNodeActions": [[]]}, "nodeCaches": {"handCombosByNode": [{"nodeIndex": 7, "data": []}]}})"
            << "Invalid project file";
        // With no results at all, a cache's nodeIndex must still be a number: the text "1" is
        // refused.
        QTest::newRow("node index a text")
            << head + R"("nodeCaches": {"handCombosByNode": [{"nodeIndex": "1", "data": []}]}})"
            << "Invalid project file";
        // The same empty data array that handCombosByNode rows carry is refused in a
        // handStrategyByNode row.
        QTest::newRow("cache data of the wrong type")
            << head + R"("nodeCaches": {"handStrategyByNode": [{"nodeIndex": 1, "data": []}]}})"
            << "Invalid project file";
        // Node 0 has one action, a check, so a lock of two probabilities does not fit it.
        QTest::newRow("lock of the wrong length")
            << withoutSolveSettings(smallTreeWith(
                   {{R"("nodeLocks": [])",
                     R"("nodeLocks": [{"nodeIndex": 0, "hand": "AA", "actionProbs": [1, 0]}])"}}))
            << "Invalid project file: a lock of node 0 has the wrong number of actions";
        // Members the engine never writes: the file is damaged and says where.
        const QString invalid = "Invalid project file: ";
        const struct {
            // from2 and to2 give an optional second edit, needed where one change alone would trip
            // an earlier check: a node made unreachable also has its parent's hasChildren set
            // false, so that this node agrees with its now empty actions.
            const char *name, *from, *to, *problem, *from2 = nullptr, *to2 = nullptr;
        } members[] = {
            {"negative pot", R"("pot": 10,)", R"("pot": -10,)",
             R"(node 0: "pot" is not a usable amount)"},
            {"a cent below zero invested", R"("investedOop": 0)", R"("investedOop": -0.01)",
             R"(node 0: "investedOop" is not a usable amount)"},
            {"negative stack", R"("effectiveStack": 20, "hasChildren")",
             R"("effectiveStack": -20, "hasChildren")",
             R"(node 0: "effectiveStack" is not a usable amount)"},
            {"negative starting pot of the result", R"("resultStartingPot": 10)",
             R"("resultStartingPot": -10)", R"("resultStartingPot" is negative)"},
            {"child at its own node", R"("childIndex": 3})", R"("childIndex": 2})",
             "node 2: a child index does not lead to a new node"},
            {"child back at the root", R"("childIndex": 3})", R"("childIndex": 0})",
             "node 2: a child index does not lead to a new node"},
            {"a node with two parents", R"("childIndex": 4})", R"("childIndex": 2})",
             "node 1: a child index does not lead to a new node"},
            {"a node never reached",
             R"([{"actionType": "bet 50%", "name": "Bet 50%", "frequency": 1, "childIndex": 3}])",
             "[]", "node 3 is not reached from the root", R"("pot": 12, "hasChildren": true)",
             R"("pot": 12, "hasChildren": false)"},
            {"unknown node type",
             R"("nodeType": "terminal", "player": "", "chanceDeal": "", "pot": 13)",
             R"("nodeType": "bogus", "player": "", "chanceDeal": "", "pot": 13)",
             R"(node 3: "nodeType" is not one of the engine's texts)"},
            {"unknown player", R"("player": "IP")", R"("player": "NOBODY")",
             R"(node 2: "player" is not one of the engine's texts)"},
            {"unknown deal", R"("chanceDeal": "turn")", R"("chanceDeal": "Zz")",
             R"(node 1: "chanceDeal" is not one of the engine's texts)"},
            {"unknown deal, escaped", R"("chanceDeal": "turn")", R"("chanceDeal": "\u005Az")",
             R"(node 1: "chanceDeal" is not one of the engine's texts)"},
            {"amounts as texts beside a member of another program",
             R"("pot": 10, "investedOop": 0, "investedIp": 0,)",
             R"("pot": "10", "investedOop": "0", "investedIp": "0", "note": [],)",
             R"(node 0: "pot" is not a usable amount)"},
            {"type and player disagree", R"("player": "IP")", R"("player": "")",
             "node 2: the node's type, player and deal do not agree"},
            {"a dealt card that is no card", R"("name": "2c")", R"("name": "Zz")",
             "node 1: a dealt card is not a card"},
            {"a dealt card on the board", R"("name": "2c")", R"("name": "7h")",
             "node 1 deals a card already dealt"},
            {"one card dealt twice", R"("name": "2c")", R"("name": "Ah")",
             "node 1 deals a card already dealt"},
            {"frequency 7.5", R"("frequency": 1, "childIndex": 1)",
             R"("frequency": 7.5, "childIndex": 1)",
             "node 0: an action has an unusable frequency or child index"},
            {"a terminal with a decision", "[], []]",
             R"([{"actionType": "check", "name": "Check", "frequency": 1, "childIndex": 4}], []])",
             R"(node 3: "actionType" is not an action of this node)",
             R"("pot": 13, "hasChildren": false)", R"("pot": 13, "hasChildren": true)"},
            {"a decision that deals",
             R"("actionType": "check", "name": "Check", "frequency": 1, "childIndex": 1)",
             R"("actionType": "chance", "name": "Ah", "frequency": 1, "childIndex": 1)",
             R"(node 0: "actionType" is not an action of this node)"},
            {"an action the engine never names", R"("actionType": "bet 50%")",
             R"("actionType": "shove")", R"(node 2: "actionType" is not an action of this node)"},
            {"hasChildren false beside actions", R"("effectiveStack": 20, "hasChildren": true)",
             R"("effectiveStack": 20, "hasChildren": false)",
             R"(node 0: "hasChildren" does not agree with the actions)"},
            {"set-up board repeats a card", R"("boardText": "KsQd7h")", R"("boardText": "KsKs7h")",
             R"("boardText" is not a board of distinct cards)"},
            {"set-up pot below zero", R"("startingPot": 10)", R"("startingPot": -10)",
             R"("startingPot" is not an amount of 0 or more)"},
            {"set-up without a stack", R"("startingPot": 10, "effectiveStack": 20})",
             R"("startingPot": 10, "effectiveStack": 0})", R"("effectiveStack" is 0)"},
            {"a deal's frequencies adding up to 2", R"("name": "Ah", "frequency": 0.5)",
             R"("name": "Ah", "frequency": 1)",
             "node 1: the frequencies of its actions add up to more than 1",
             R"("name": "2c", "frequency": 0.5)", R"("name": "2c", "frequency": 1)"},
            {"the turn dealt to a turn board", R"("boardText": "KsQd7h")",
             R"("boardText": "KsQd7h3c")", "node 1 deals the turn to a board of 4 cards",
             R"("board": "KsQd7h", "starting_street": "flop")",
             R"("board": "KsQd7h3c", "starting_street": "turn")"},
            {"the river dealt to a flop board", R"("chanceDeal": "turn")",
             R"("chanceDeal": "river")", "node 1 deals the river to a board of 3 cards"},
            // A last solve the set-up page would not start: a re-solve
            // would solve another game, or nothing.
            {"solved without a stack", R"("effective_stack": 20)", R"("effective_stack": 0)",
             R"("lastUiCfg": "effective_stack" is not an amount above 0)"},
            {"solved with a negative pot", R"("starting_pot": 10)", R"("starting_pot": -5)",
             R"("lastUiCfg": "starting_pot" is not an amount above 0)"},
            {"solved on a board that repeats a card", R"("board": "KsQd7h",)",
             R"("board": "KsKs7h",)",
             R"("lastUiCfg": "board" is not a board of 3 to 5 distinct cards)"},
            {"solved on two cards", R"("board": "KsQd7h",)", R"("board": "KsQd",)",
             R"("lastUiCfg": "board" is not a board of 3 to 5 distinct cards)"},
            {"solved on a board with a pair that is no card", R"("board": "KsQd7h",)",
             R"("board": "KsQdXx7h",)",
             R"("lastUiCfg": "board" is not a board of 3 to 5 distinct cards)"},
            {"a river board solved as a flop", R"("board": "KsQd7h",)", R"("board": "KsQd7h4c2s",)",
             R"("lastUiCfg": "starting_street" is not the street of the board)"},
            {"a turn board without a street", R"("board": "KsQd7h", "starting_street": "flop",)",
             R"("board": "KsQd7h4c",)",
             R"("lastUiCfg": "starting_street" is not the street of the board)"},
            {"a street of another program", R"("starting_street": "flop")",
             R"("starting_street": "preflop")",
             R"("lastUiCfg": "starting_street" is not flop, turn or river)"},
            {"a range of no hand", R"("ip_range": "QQ")", R"("ip_range": "QQ:0")",
             R"("lastUiCfg": "ip_range" holds no hand)"},
            {"a range of board cards", R"("ip_range": "QQ")", R"("ip_range": "QdJd, 7h7c")",
             R"("lastUiCfg": "ip_range" holds no hand on the board)"},
            {"a range the engine refuses", R"("oop_range": "AA, KQ")", R"("oop_range": "AA, ZZ")",
             R"("lastUiCfg": "oop_range" does not read: )"},
            {"a size the engine refuses", R"("ip_turn_bet_sizes": "50")",
             R"("ip_turn_bet_sizes": "50 nan")",
             R"("lastUiCfg": "ip_turn_bet_sizes" does not read: Sizing: invalid token '50 nan')"},
            {"a played street without sizes", R"("oop_flop_raise_sizes": "a",)", "",
             R"("lastUiCfg": "oop_flop_raise_sizes" is empty)"},
            {"rake above 100", R"("board": "KsQd7h",)",
             R"("board": "KsQd7h", "rake_percent": 150,)",
             R"("lastUiCfg": "rake_percent" is not between 0 and 100)"},
            {"rake below 0", R"("board": "KsQd7h",)", R"("board": "KsQd7h", "rake_percent": -1,)",
             R"("lastUiCfg": "rake_percent" is not between 0 and 100)"},
        };
        for (const auto& m : members) {
            // The row's error is `invalid` followed by the problem; it is compared as a prefix, so
            // rows such as "does not read: " give only the start of the reader's message.
            const QByteArray text = m.from2 ? smallTreeWith({{m.from, m.to}, {m.from2, m.to2}})
                                            : smallTreeWith({{m.from, m.to}});
            QTest::newRow(m.name) << text << invalid + m.problem;
        }
        // nodeLocks must be an array; an object is refused before any lock is looked at.
        QTest::newRow("locks not an array") << head + R"("nodeLocks": {}})"
                                            << "Invalid project file";
        // A lock the program could not have written is not dropped or changed.
        const struct {
            // Each lock row replaces the empty nodeLocks of the small tree with one lock.
            const char *name, *lock, *problem;
        } locks[] = {
            {"a lock of no hand class", R"({"nodeIndex": 0, "hand": "ZZ", "actionProbs": [1]})",
             R"(a lock of node 0 holds "ZZ", which is not a hand class)"},
            {"a lock of a hand in lower case",
             R"({"nodeIndex": 0, "hand": "aa", "actionProbs": [1]})",
             R"(a lock of node 0 holds "aa", which is not a hand class)"},
            {"a lock of a hand in the wrong order",
             R"({"nodeIndex": 0, "hand": "KAs", "actionProbs": [1]})",
             R"(a lock of node 0 holds "KAs", which is not a hand class)"},
            {"a lock of one combo", R"({"nodeIndex": 0, "hand": "AsKs", "actionProbs": [1]})",
             R"(a lock of node 0 holds "AsKs", which is not a hand class)"},
            {"a lock of a range", R"({"nodeIndex": 0, "hand": "22+", "actionProbs": [1]})",
             R"(a lock of node 0 holds "22+", which is not a hand class)"},
            {"a lock probability below 0", R"({"nodeIndex": 0, "hand": "AA", "actionProbs": [-1]})",
             "a lock of node 0 has a probability outside 0 to 1"},
            {"a lock probability above 1",
             R"({"nodeIndex": 0, "hand": "AA", "actionProbs": [1.5]})",
             "a lock of node 0 has a probability outside 0 to 1"},
            {"a huge lock probability", R"({"nodeIndex": 0, "hand": "AA", "actionProbs": [1e308]})",
             "a lock of node 0 has a probability outside 0 to 1"},
            {"a lock of probabilities 0", R"({"nodeIndex": 0, "hand": "AA", "actionProbs": [0]})",
             "a lock of node 0 gives no action a probability"},
            {"a single-action lock above 1",
             R"({"nodeIndex": 0, "hand": "AA", "actionIndex": 0, "actionProb": 1.5})",
             "a lock of node 0 has a probability outside 0 to 1"},
            {"a single-action lock of no action",
             R"({"nodeIndex": 0, "hand": "AA", "actionIndex": 1})",
             "a lock of node 0 names an action the node does not have"},
            {"a lock at a deal", R"({"nodeIndex": 1, "hand": "AA", "actionProbs": [0.5, 0.5]})",
             "a lock of node 1 is not at a decision"},
        };
        for (const auto& l : locks) {
            const QByteArray row = QByteArray(R"("nodeLocks": [)") + l.lock + "]";
            // The settings are dropped so that the lock itself is the first fault the reader
            // meets.
            QTest::newRow(l.name) << withoutSolveSettings(
                                         smallTreeWith({{R"("nodeLocks": [])", row.constData()}}))
                                  << invalid + l.problem;
        }
        // A node's stored results are checked as the rest of the file, though
        // not read until a page asks for the node.
        const int combos = savedRiver_.indexOf("\"handCombosByNode\"");
        QByteArray broken = savedRiver_;
        // The search starts at the combo cache, so the edit lands in a stored node's rows:
        // replacing the six bytes `"c1": ` with `"c1" ` removes one colon and makes the whole text
        // invalid JSON.
        broken.replace(broken.indexOf("\"c1\": ", combos), 6, "\"c1\" ");
        QTest::newRow("a damaged row of a stored node") << broken << "Invalid JSON";
        QByteArray wrongType = savedRiver_;
        // Replacing the nine bytes `"data": [` turns data into the number 5 and moves the old
        // array under a new key, which keeps the document valid JSON while giving data the wrong
        // type.
        wrongType.replace(wrongType.indexOf("\"data\": [", combos), 9, "\"data\": 5, \"rows\": [");
        QTest::newRow("a stored node's rows not a list")
            << wrongType
            << R"(Invalid project file: the data of "handCombosByNode" has the wrong type)";
        // Members the reader never looks into are still part of the document.
        QTest::newRow("broken literal in an unknown member")
            << head + R"("project": {}, "notes": {"a": tru}})"
            << "Invalid JSON";
        // Each of these rows breaks JSON syntax only inside a member that the reader skips or does
        // not read for this file, and every one must still be refused as invalid JSON.
        QTest::newRow("brackets crossed in an unknown member") << head + R"("extra": {"a": [1}]})"
                                                               << "Invalid JSON";
        QTest::newRow("missing comma in unread results")
            << head + R"("hasResults": false, "results": {"treeNodeMeta": [{} {}]}})"
            << "Invalid JSON";
        QTest::newRow("trailing comma in unread results")
            << head + R"("hasResults": false, "results": {"resultEvOop": 1,}})"
            << "Invalid JSON";
        QTest::newRow("leading zero in an unknown cache")
            << head + R"("nodeCaches": {"oldCache": [01]}})"
            << "Invalid JSON";
        QTest::newRow("short escape in an unknown member") << head + R"("comment": "\u12"})"
                                                           << "Invalid JSON";
        QTest::newRow("bad UTF-8 in an unknown member") << head + "\"comment\": \"\xff\"}"
                                                        << "Invalid JSON";
    }

    // A saved spot, and the blank state the program starts with, open as
    // they are.
    void soundFilesOpen_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a saved river") << savedRiver_;
        // Nodes not written the program's way are read in full.
        QByteArray escaped = savedRiver_;
        // Both texts must be present, or the replacements below would change nothing and the row
        // would test only the plain file.
        QVERIFY(escaped.contains(R"("nodeType": "terminal")") &&
                escaped.contains(R"("name": "Check")"));
        // Replaces every terminal node's type with an escaped spelling of the same text and adds
        // an unknown "note" member, so these nodes are no longer in the form the program writes.
        escaped.replace(R"("nodeType": "terminal")", R"("nodeType": "t\u0065rminal", "note": [1])");
        escaped.replace(R"("name": "Check")", R"("name": "Ch\u0065ck")");
        QTest::newRow("nodes with escapes and members of another program") << escaped;
        // The settings of a solve, without results: a start takes them,
        // though the set-up page's quick judgement of their lines refuses them.
        const QJsonObject unsolved{
            {"format", "quendal_project"},
            {"version", 1},
            {"hasResults", false},
            {"project",
             QJsonObject{
                 {"boardText", "KsQd7h4c2s"}, {"startingPot", 100}, {"effectiveStack", 200}}},
            {"lastUiCfg", QJsonObject::fromVariantMap(test::fullBudgetRiverMap())}};
        // toJson writes the object as a whole document, with results left out.
        QTest::newRow("settings whose lines only the full budget takes")
            << QJsonDocument(unsolved).toJson();
        // An empty board and zero amounts, the state the program starts in, must open although the
        // set-up checks refuse zero amounts on other rows.
        QTest::newRow("blank start-up state")
            << QByteArray(R"({"format": "quendal_project", "version": 1, "hasResults": false,
                 "project": {"boardText": "", "startingPot": 0, "effectiveStack": 0}})");
    }

    void soundFilesOpen() {
        QFETCH(QByteArray, text);
        writeText("sound.tessavalproj", text);
        AppController c(test::quietMachine());
        // The controller load must succeed, and on failure its error is shown.
        const QVariantMap r = c.loadProject(url("sound.tessavalproj"));
        QVERIFY2(r["ok"].toBool(), qPrintable(r["error"].toString()));
        ProjectFileContents contents;
        // An empty error from readProjectFile means it took the text, using the same options as
        // damagedFilesChangeNothing.
        QCOMPARE(readProjectFile(text, contents, {4, 8, 2}), QString());
        // A file without results has no records and must open to a tree of no nodes.
        QCOMPARE(contents.records ? contents.records->size() : 0, std::size_t(c.treeNodeCount()));
    }

    // The bytes of a file that shrinks while they are read read as zeros,
    // and the read is told, instead of the program ending.
    void aFileThatShrinksWhileReadFailsTheRead() {
        // 65536 bytes of 'x'.
        writeText("shrinking.tessavalproj", QByteArray(1 << 16, 'x'));
        QFile file(dir_.filePath("shrinking.tessavalproj"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // FileBytes takes its view of the file now, while the file is whole.
        const FileBytes bytes(file);
        QVERIFY(!bytes.shrank());
        QCOMPARE(bytes.bytes().at(40000), 'x');
        // The file is cut to 100 bytes through its path while `bytes` still holds its view of the
        // open file.
        QVERIFY(QFile::resize(file.fileName(), 100));
        // Offset 40000 now lies past the end: it reads as zero, and shrank() records the loss,
        // while offset 10, still inside 100 bytes, keeps its 'x'.
        QCOMPARE(bytes.bytes().at(40000), '\0');
        QVERIFY(bytes.shrank());
        QCOMPARE(bytes.bytes().at(10), 'x');
    }

    // An open that runs out of memory (here a file too large to be mapped
    // or read whole within the address space left) fails with the reason and
    // changes nothing held.
    void anOpenThatRunsOutOfMemoryChangesNothing() {
#ifdef TESSAVAL_SANITIZED
        QSKIP("A sanitizer's reservations do not fit an address-space limit");
#endif
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::riverMap(5));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        // Asking for node 0's hand combos fills that node's cache, so the compared result text
        // covers cached data too.
        c.nodeHandCombos(0);
        const QByteArray before = test::resultText(c);
        writeText("large.tessavalproj", {});
        // An empty file grown to 1 GiB, far larger than the limit set below.
        QVERIFY(QFile::resize(dir_.filePath("large.tessavalproj"), 1ll << 30));
        QVariantMap r;
        {
            // 64 MiB of address space is too little to map or read the 1 GiB file; the limit ends
            // with this scope, before the checks below allocate anything.
            ScopedAddressSpaceLimit cap(64ull << 20);
            QVERIFY(cap.active());
            r = c.loadProject(url("large.tessavalproj"));
        }
        QCOMPARE(r["ok"].toBool(), false);
        // The error gives the system's text for ENOMEM after the fixed prefix.
        QCOMPARE(r["error"].toString(), "Failed to open file: " + QString(std::strerror(ENOMEM)));
        QCOMPARE(test::resultText(c), before);
        // The earlier solve is still held by the session after the failed open.
        QVERIFY(c.session().solved_state());
    }

    // Each row loads its damaged text into a controller holding a finished solve, a cached node
    // and a lock, and all three must come through unchanged.
    void damagedFilesChangeNothing() {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::riverMap(20));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        c.nodeHandCombos(0);
        // Node 0 of this river solve has three actions; the lock gives the first one to AA, so a
        // load that touched the locks would change the result text.
        c.setNodeLockProbs(0, "AA", {1, 0, 0});
        const QByteArray before = test::resultText(c);
        const QString status = c.statusText();
        writeText("damaged.tessavalproj", text);
        const QVariantMap r = c.loadProject(url("damaged.tessavalproj"));
        QCOMPARE(r["ok"].toBool(), false);
        // Only the start is compared, since some rows give just the first part of the message.
        QVERIFY2(r["error"].toString().startsWith(error), qPrintable(r["error"].toString()));
        // Read in pieces and in blocks of two nodes on several threads, the
        // same node is found first.
        ProjectFileContents contents;
        // The standalone reader must return the very same message, so both paths stop at the same
        // fault.
        QCOMPARE(readProjectFile(text, contents, {4, 8, 2}), r["error"].toString());
        // A refused load reports no results and an empty project, so a caller cannot take part of
        // the file.
        QCOMPARE(r["hasResults"].toBool(), false);
        QVERIFY(r["project"].toMap().isEmpty());
        QCOMPARE(test::resultText(c), before);
        QCOMPARE(c.statusText(), status);
        QVERIFY(c.session().solved_state());
    }

    // A syntax error anywhere is found before the load touches anything: a
    // running solve keeps running.
    void aDamagedFileLeavesARunningSolveAlone() {
        AppController c(test::quietMachine());
        // A million iterations keep the solve running for as long as the test needs it.
        c.startSolveWithConfig(test::turnMap(1000000));
        QTRY_VERIFY_WITH_TIMEOUT(c.statusText().startsWith("Iter "), 20000);
        QSignalSpy running(&c, &AppController::runningChanged);
        QSignalSpy results(&c, &AppController::resultsChanged);
        // The trailing comma sits inside "draft", a member the reader does not know; the check of
        // the whole document must still find it.
        writeText("damaged-unknown.tessavalproj",
                  R"({"format": "quendal_project", "version": 1, "draft": [1, 2,]})");
        const QVariantMap r = c.loadProject(url("damaged-unknown.tessavalproj"));
        QCOMPARE(r["ok"].toBool(), false);
        QCOMPARE(r["error"].toString(), QString("Invalid JSON"));
        QVERIFY(c.running());
        QVERIFY(c.session().is_running());
        // No runningChanged and no resultsChanged: the failed load emitted nothing.
        QCOMPARE(running.count(), 0);
        QCOMPARE(results.count(), 0);
        // The solve still reports progress after the failed load.
        QTRY_VERIFY_WITH_TIMEOUT(c.statusText().startsWith("Iter "), 20000);
        // Cancels so the solve ends within the test, and waits for the Cancelled status.
        c.cancelSolve();
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Cancelled"), 20000);
    }

    // The document check that runs before any member is read accepts exactly
    // what Qt's JSON reader accepts, quirks included (a file Qt reads must
    // still open).
    void documentCheckAgreesWithTheJsonReader_data() {
        QTest::addColumn<QByteArray>("text");
        // clang-format off
        const char* const rows[] = {
            "{}", "[]", " { } ", "[ ]", "[1]\r\n\t", "\xEF\xBB\xBF{\"a\": 1}", " \xEF\xBB\xBF[1]",
            "{\"a\": 1, \"a\": 2}", "{\"\": null}", "[true, false, null]", "[tru]", "[truex]",
            "[nul]", "[True]", "[0]", "[-0]", "[01]", "[-01]", "[1.]", "[.5]", "[-.5]", "[.]",
            "[-]", "[+1]", "[1e]", "[1e+]", "[1E5]", "[1.5e-3]", "[1e400]", "[1e-400]",
            "[2.5e-324]", "[1.7976931348623157e308]", "[123456789012345678901234567890]",
            "[0x1]", "[1.5.5]", "[NaN]", "[Infinity]", "[\"\\x\"]", "[\"\\u12\"]",
            "[\"\\u12g4\"]", "[\"\\uD800\"]", "[\"\\U0041\"]", "[\"a\tb\"]", "[\"a\x01z\"]",
            "[\"\xC3\xA9\"]", "[\"\xFF\"]", "[\"\xC0\x80\"]", "[\"\xED\xA0\x80\"]",
            "[\"\xF4\x8F\xBF\xBF\"]", "[\"\xF4\x90\x80\x80\"]", "[\"\xE2\x82\"]",
            "[\"\\\xFF\"]", "[\"\\\xC3\xA9\"]", "[\"abc]", "[1,]", "{\"a\": 1,}", "[1 2]",
            "{\"a\" 1}", "{\"a\": 1 \"b\": 2}", "{1: 2}", "{\"a\": }", "[\f1]", "[1]x",
            "[1]]", "{\"a\": 1}}", "[{}[]]", "[}", "{]", "[{]}", "[", "", "   ", "1", "\"s\"",
            "null", "[\"a\"\"b\"]", "{\"a\": [1, {\"b\": [true, \"}\"]}]}"};
        // clang-format on
        int i = 0;
        // Names carry the row's index and its text, percent-encoded except for the listed JSON
        // punctuation and the space, so control and non-ASCII bytes stay readable in the output.
        for (const char* row : rows) {
            const QByteArray text(row);
            QTest::addRow("%d: %s", i++, text.toPercentEncoding("[]{}\":,.+- ").constData())
                << text;
        }
        // Built with explicit lengths, since a QByteArray made from a bare C string ends at the
        // first NUL.
        QTest::newRow("NUL inside a text") << QByteArray("[\"a\0b\"]", 7);
        QTest::newRow("NUL after the document") << QByteArray("[1]\0", 4);
        // Nested arrays at two depths one apart, so the check must refuse at the same depth as
        // Qt's reader, if either refuses at all.
        QTest::newRow("1024 levels") << QByteArray(1024, '[') + QByteArray(1024, ']');
        QTest::newRow("1025 levels") << QByteArray(1025, '[') + QByteArray(1025, ']');
    }

    void documentCheckAgreesWithTheJsonReader() {
        QFETCH(QByteArray, text);
        QJsonParseError error;
        QJsonDocument::fromJson(text, &error);
        const bool readable = error.error == QJsonParseError::NoError;
        // The check has a root exactly where Qt reports no parse error.
        QCOMPARE(JsonSkeleton(text).root().has_value(), readable);
    }

    // The same, for many small damages of a project-like document, checked
    // alone and (a sample) in pieces of a few bytes on several threads, which
    // join only where one piece ends where the next begins; the pieces find
    // the arrays' elements as the check alone does.
    void damagedDocumentsAgreeWithTheJsonReader() {
        // One element holds a text that runs over a line and begins the next
        // one with a brace, where a piece may wrongly begin.
        const QByteArray base = R"({"format": "quendal_project", "version": 1,
            "project": {"a": [1, -2.5e3, 0.5, null, true, false, "x y"]}, "hasResults": false,
            "results": {"treeNodeMeta": [
                {},
                {"pot": 1E+2, "name": "a[]b"},)"
                                "\n                [{\"c\": \"x\n                {}, [1\"}, "
                                "{\"d\": [1, 2]}],"
                                R"(
                "x"
            ]}, "nodeLocks": [], "lastUiCfg": {}})";
        // Bytes that matter to JSON: brackets, quotes, separators, number characters, the letters
        // of literals, escapes, whitespace, a control byte and non-ASCII bytes.
        const char alphabet[] = "{}[]\",:0123456789.-+eEtrufalsn\\ \t\n/xu\x01\xC3\xA9\xFF";
        // A fixed seed, so every run makes the same damaged texts and a failure repeats.
        QRandomGenerator random(20240611);
        for (int round = 0; round < 20000; ++round) {
            QByteArray text = base;
            // One to three edits a round, since bounded's upper end is excluded.
            for (int edit = random.bounded(1, 4); edit > 0; --edit) {
                // The position is drawn again for each edit, because an insert or a removal
                // changes the length.
                const int pos = random.bounded(text.size());
                // One less than sizeof, so the string's terminating NUL is never drawn.
                const char c = alphabet[random.bounded(int(sizeof(alphabet)) - 1)];
                switch (random.bounded(3)) {
                    case 0:
                        text[pos] = c;
                        break;
                    case 1:
                        text.insert(pos, c);
                        break;
                    default:
                        text.remove(pos, 1);
                        break;
                }
            }
            QJsonParseError error;
            QJsonDocument::fromJson(text, &error);
            const bool readable = error.error == QJsonParseError::NoError;
            const JsonSkeleton alone(text);
            const auto root = alone.root();
            QVERIFY2(root.has_value() == readable, text.constData());
            // Only every 40th round, 500 in all, is also checked in pieces.
            if (round % 40 != 0) {
                continue;  // threads are started for each large array: a sample
            }
            // The second option runs through 1 to 16 over the sampled rounds; round 80, for
            // instance, gives 1 + 2 % 16 = 3.
            const JsonSkeleton pieces(text, {4, 1 + round / 40 % 16});
            QVERIFY2(pieces.root().has_value() == readable, text.constData());
            // top is empty when the text has no root or the root is not an object, and the loop
            // then runs over nothing.
            const auto top = root ? alone.members(*root) : std::nullopt;
            for (const auto& [key, value] : top.value_or(decltype(top)::value_type())) {
                const auto results = alone.members(value);
                // Only the members of "results" are compared, where the arrays are large enough
                // for the pieces to matter.
                if (key != "results" || !results) {
                    continue;
                }
                for (const auto& [name, array] : *results) {
                    const auto* a = alone.element_index(array);
                    const auto* b = pieces.element_index(array);
                    // Both indexes are looked up before the kind is known; anything that is not an
                    // array is skipped.
                    if (array.kind != '[') {
                        continue;
                    }
                    // The two indexes must both exist, count the same number of elements, and
                    // agree with the elements the check alone lists.
                    QVERIFY2(
                        a && b && a->count == b->count && a->count == alone.elements(array)->size(),
                        text.constData());
                    for (std::size_t i = 0; i < a->count; ++i) {
                        // Element by element, the pieces must find the same value as the check
                        // alone.
                        QCOMPARE(pieces.element_at(*b, i), alone.element_at(*a, i));
                    }
                }
            }
        }
    }

    // Nodes are read from the text without Qt's parser where an object is
    // flat: what that reader takes must be what the parser gives, number for
    // number, and a node as the program writes it must be flat.
    void flatObjectsAgreeWithTheJsonReader() {
        // Keys include a plain one, one spelled with an escape, one with non-ASCII bytes and the
        // empty key.
        const char* const keys[] = {"pot", "name", "n\\u0061me", "caf\xC3\xA9", ""};
        // Scalars of every kind, numbers at the edges of double precision and past them, strings
        // with escapes and raw bytes, and four nested values that no flat object may hold.
        const char* const values[] = {"0",
                                      "-0",
                                      "-0.0",
                                      "7",
                                      "-12",
                                      "0.5",
                                      "1e-05",
                                      "1E+2",
                                      "2.5e-3",
                                      "-1.5e99",
                                      "1e100",
                                      "1e-400",
                                      "2.5e-324",
                                      "123456789012345678901234567890",
                                      "9007199254740993",
                                      "0.1000000000000000055511151231257827",
                                      "1.7976931348623157e308",
                                      "true",
                                      "false",
                                      "null",
                                      "\"\"",
                                      "\"Bet 33%\"",
                                      "\"a\\\"b\"",
                                      "\"\\u00e9\"",
                                      "\"\xC3\xA9\"",
                                      "\"tab\there\"",
                                      "[]",
                                      "{}",
                                      "[1]",
                                      "{\"a\": 1}"};
        // A fixed seed again, so every run builds the same objects.
        QRandomGenerator random(20261211);
        // Makes a number as text: a minus one time in four, an integer below 1000000, half the
        // time a fraction padded to six digits (42 gives ".000042"), and one time in three an
        // exponent from -99 to 99 with e or E.
        const auto randomNumber = [&] {
            QByteArray n = random.bounded(4) == 0 ? "-" : "";
            n += QByteArray::number(random.bounded(1000000));
            if (random.bounded(2)) {
                n += "." + QByteArray::number(random.bounded(1000000)).rightJustified(6, '0');
            }
            if (random.bounded(3) == 0) {
                n += (random.bounded(2) ? "e" : "E") + QByteArray::number(random.bounded(-99, 100));
            }
            return n;
        };
        // Counts the rounds in which both readers took the object as flat.
        int flat = 0;
        for (int round = 0; round < 20000; ++round) {
            QByteArray text = "{";
            // Zero to four members.
            const int count = random.bounded(5);
            // Keys are taken in turn from a random start, so with at most four of the five keys no
            // spelling appears twice in one object.
            const int first = random.bounded(int(std::size(keys)));
            for (int m = 0; m < count; ++m) {
                // One value in three comes from the fixed list; the rest are random numbers.
                const QByteArray value =
                    random.bounded(3) == 0
                        ? QByteArray(values[random.bounded(int(std::size(values)))])
                        : randomNumber();
                text += (m > 0 ? ", \"" : "\"") + QByteArray(keys[(first + m) % std::size(keys)]) +
                        "\": " + value;
            }
            text += "}";
            QJsonParseError error;
            const QJsonObject parsed = QJsonDocument::fromJson(text, &error).object();
            const JsonSkeleton skeleton(text);
            std::vector<std::pair<std::string_view, JsonScalar>> members;
            // Skips objects that Qt refuses or that are not flat, such as those holding an array
            // or an object.
            if (error.error != QJsonParseError::NoError || !skeleton.root() ||
                !skeleton.flat_members(*skeleton.root(), members)) {
                continue;
            }
            ++flat;
            // Both readers must find the same number of members.
            QCOMPARE(qsizetype(members.size()), parsed.size());
            for (const auto& [key, scalar] : members) {
                const QJsonValue v =
                    parsed.value(QString::fromUtf8(key.data(), qsizetype(key.size())));
                const QByteArray why = text + " at " + QByteArray(key.data(), key.size());
                switch (scalar.kind) {
                    case JsonScalar::String:
                        QVERIFY2(v.isString() && v.toString() == QString::fromUtf8(
                                                                     scalar.text.data(),
                                                                     qsizetype(scalar.text.size())),
                                 why.constData());
                        break;
                    case JsonScalar::Number:
                        // Values must be equal and must also agree in sign bit, so "-0" has to
                        // come out as negative zero.
                        QVERIFY2(v.isDouble() && v.toDouble() == scalar.number &&
                                     std::signbit(v.toDouble()) == std::signbit(scalar.number),
                                 why.constData());
                        break;
                    case JsonScalar::True:
                    case JsonScalar::False:
                        QVERIFY2(v.isBool() && v.toBool() == (scalar.kind == JsonScalar::True),
                                 why.constData());
                        break;
                    case JsonScalar::Null:
                        QVERIFY2(v.isNull(), why.constData());
                        break;
                }
            }
        }
        // More than 5000 of the 20000 rounds must have been compared, so the agreement does not
        // rest on a handful of objects.
        QVERIFY(flat > 5000);
        // A decision node written as the program writes it, its pot in exponent form, must read as
        // flat with all eight members.
        const QByteArray node =
            R"({"chanceDeal": "", "effectiveStack": 100, "hasChildren": true, "investedIp": 0, )"
            R"("investedOop": 0.5, "nodeType": "decision", "player": "OOP", "pot": 1e+06})";
        const JsonSkeleton skeleton(node);
        std::vector<std::pair<std::string_view, JsonScalar>> members;
        QVERIFY(skeleton.root() && skeleton.flat_members(*skeleton.root(), members));
        QCOMPARE(members.size(), std::size_t(8));
    }

    // Parts the reader need not take strictly must not refuse the file: unknown members, results
    // that hasResults marks as unread, seat texts that are padded or of another case, seats and
    // node indexes that fit nothing, a member name spelled with an escape, and a lock without
    // probabilities.
    void lenientWhereTheFileMayVary() {
        const QByteArray text = R"({
            "format": "quendal_project", "version": 1, "hasResults": false,
            "results": {"treeNodeMeta": [{"pot": "unread"}], "note": "kept as written"},
            "addedLater": {"nested": [1, -2.5e3, null, true, {"deep": []}]},
            "nodeCaches": {
                "seatHandCombosByNode": [
                    {"nodeIndex": 3, "seat": " ip ", "data": [{"c1": "As", "c2": "Kd", "weight": 1}]},
                    {"nodeIndex": 3, "seat": "button", "data": []},
                    {"nodeIndex": -1, "seat": "OOP", "data": []}
                ],
                "handCombosByNode": [
                    {"nodeIndex": 2, "data": [{"c1": "As", "c2": "Kd", "actionEvs": [1, 2]}]},
                    {"node\u0049ndex": 2, "data": [{"c1": "As", "c2": "Kd", "actionEvs": [3, 4]}]}
                ]
            },
            "nodeLocks": [{"nodeIndex": 0, "hand": "AA"}]
        })";
        writeText("lenient.tessavalproj", text);
        AppController c(test::quietMachine());
        const QVariantMap r = c.loadProject(url("lenient.tessavalproj"));
        QVERIFY2(r["ok"].toBool(), qPrintable(r["error"].toString()));
        // The seat " ip " counts as IP, while the "button" row and the row of node -1 add nothing,
        // so OOP at node 3 stays empty.
        QCOMPARE(c.nodeSeatHandCombos(3, "IP").size(), 1);
        QVERIFY(c.nodeSeatHandCombos(3, "OOP").isEmpty());
        // The later element of one node wins; pocket EVs come from the combo cache.
        QCOMPARE(c.nodePocketActionEvs(2, "oop", "kd", "AS"), (QVariantList{3, 4}));
        // Combo rows for node 2 count as one node; the seat caches are not counted in this line.
        QCOMPARE(c.statusText(), QString("Loaded project (0 strategy nodes, 1 combo nodes)"));
        // A lock without probabilities is left out of the loaded locks rather than refusing the
        // file.
        QVERIFY(c.nodeLocks(0).isEmpty());
    }
};

QTEST_GUILESS_MAIN(ProjectFileReadTest)
#include "project_file_read_test.moc"
