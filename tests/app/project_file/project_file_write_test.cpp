/*
 * Tests that a project save writes the expected content, that reading a saved file and writing it
 * again gives identical bytes, and that a failed save leaves the earlier file untouched. Each slot
 * builds its own AppController on the quiet machine, often solves a small spot first, then saves
 * into the temporary folder and reads the JSON back. Lower-level tests call readProjectFile,
 * writeProjectFile, writeJsonFraction, writeJsonNumber and jsonText directly and compare their
 * output byte for byte with what Qt's own conversions produce. Failure cases make writes fail in
 * controlled ways: a read-only folder, a tiny mounted file system, a seccomp filter, or an entry
 * maker that throws.
 */
#include "app/app_controller.h"
#include "app/hand_bucket_names.h"
#include "app/project_file/json_writing.h"
#include "app/project_file/project_file.h"
#include "open_descriptors.h"
#include "quiet_machine.h"
#include "result_text.h"
#include "solve_maps.h"
#include "test_settings.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSignalSpy>
#include <QtTest>
#include <bit>
#include <cmath>
#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <malloc.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace quendal_app;

namespace {

// Ignores whether the open succeeds: a missing or unparsable file yields an empty object, so later
// lookups return default values and the comparisons that use them fail.
QJsonObject readObject(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Calls `work` on a thread of its own, on which (and on the threads it
// starts) the system refuses every positional write as a full disk would,
// while plain writes go on. False, without calling it, where writes cannot
// be refused so.
template <class Work>
bool withPositionalWritesRefused(const Work& work) {
    // Stays false unless both prctl calls succeed, and then work is never called.
    bool refused = false;
    // A seccomp filter binds the calling thread and any threads it starts afterwards, so
    // installing it on a fresh thread leaves the test's own thread writing normally; join makes
    // the call synchronous, so refused and anything work sets are ready on return.
    std::thread([&] {
        // Loads the system call number; pwrite64 returns the ENOSPC error without running, and
        // every other call is allowed. Plain write therefore still works, and only positional
        // writes fail.
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_pwrite64, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSPC),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        // The program length is the number of instructions in filter, four here.
        const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
        // Without privileges, PR_SET_NO_NEW_PRIVS must be set before a filter may be installed;
        // the && skips the second call when the first fails.
        refused = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                  ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
        if (refused) {
            work();
        }
    }).join();
    return refused;
}

}  // namespace

// The project file written: what a save holds, the same bytes written again,
// and saves that fail, which keep the old file.
class ProjectFileWriteTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    // Holds the project files every slot writes; it is removed with the test object.
    QTemporaryDir dir_;

    // Turns a bare name into a file URL inside dir_, the form saveProject and loadProject take.
    QUrl url(const QString& name) const { return QUrl::fromLocalFile(dir_.filePath(name)); }

private slots:
    // Runs once, before the first test slot.
    void initTestCase() { test::isolateSettings(settingsDir_); }

    // With nothing solved, a save still writes the format name, version 1, the given project map,
    // hasResults false, an empty lock list and a settings object, and leaves out results and node
    // caches entirely.
    void savingBeforeAnySolve() {
        AppController c(test::quietMachine());
        QVERIFY(c.saveProject(url("empty.tessavalproj"), {{"name", "spot"}}));
        const QJsonObject o = readObject(dir_.filePath("empty.tessavalproj"));
        QCOMPARE(o["format"].toString(), QString("quendal_project"));
        QCOMPARE(o["version"].toInt(), 1);
        QCOMPARE(o["project"].toObject()["name"].toString(), QString("spot"));
        QCOMPARE(o["hasResults"].toBool(), false);
        QVERIFY(!o.contains("results"));
        QVERIFY(!o.contains("nodeCaches"));
        QCOMPARE(o["nodeLocks"].toArray().size(), 0);
        QVERIFY(o["lastUiCfg"].isObject());
        // A URL that is not a local file is refused with false.
        QVERIFY(!c.saveProject(QUrl("https://example.com/x"), {}));
    }

    void fullRoundTrip() {
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::riverMap(60));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        // Locks at nodes 0 and 1 followed by a re-solve, so the saved solution is the one those
        // locks were solved with.
        c.setNodeLock(0, "AA", 1, 0.6);
        c.setNodeLockProbs(1, "QQ", {0.25, 0.75});
        c.reSolveWithNodeLocks();  // the file keeps the locks its solution was solved with
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        // These queries are made only to fill the node caches, so that the file holds entries for
        // them; their return values are not needed.
        c.nodeHandCombos(1);
        c.nodeSeatHandCombos(1, "IP");
        c.nodeSeatHandCombos(0, "OOP");
        const QByteArray before = test::resultText(c);
        QVERIFY(c.saveProject(url("river.tessavalproj"), {{"board", "KsQd7h4c2s"}}));

        // The file holds the root's queries, without display names.
        const QJsonObject o = readObject(dir_.filePath("river.tessavalproj"));
        // One meta entry per tree node.
        QCOMPARE(o["results"].toObject()["treeNodeMeta"].toArray().size(), c.treeNodeCount());
        const QJsonObject caches = o["nodeCaches"].toObject();
        for (const char* key : {"handStrategyByNode", "handCombosByNode", "handBucketsByNode",
                                "actionStatsByNode", "seatHandCombosByNode"}) {
            // Each of the five cache kinds must hold at least one node entry.
            QVERIFY2(!caches[key].toArray().isEmpty(), key);
        }
        // First row of the first node's bucket entry: it keeps its data but no display name.
        const QJsonObject bucketRow =
            caches["handBucketsByNode"].toArray()[0].toObject()["data"].toArray()[0].toObject();
        QVERIFY(!bucketRow.contains("displayName"));

        // Clearing first makes the load rebuild the tree from the file alone, as the zero count
        // confirms.
        c.clearResults();
        QCOMPARE(c.treeNodeCount(), 0);
        // The load must emit resultsChanged exactly once.
        QSignalSpy results(&c, &AppController::resultsChanged);
        const QVariantMap loaded = c.loadProject(url("river.tessavalproj"));
        QVERIFY2(loaded["ok"].toBool(), qPrintable(loaded["error"].toString()));
        QCOMPARE(loaded["hasResults"].toBool(), true);
        QCOMPARE(loaded["project"].toMap()["board"].toString(), QString("KsQd7h4c2s"));
        QCOMPARE(results.count(), 1);
        QVERIFY(c.statusText().startsWith("Loaded project ("));
        // After the load there is no solved state: every answer checked next comes from the file.
        QVERIFY(!c.session().solved_state());
        QCOMPARE(test::resultText(c), before);  // every cached answer as before
        // Distributions were never queried before the save, so the loaded file has none and
        // reports them as pending.
        QCOMPARE(c.nodeHandDistributions169(0)["pending"].toBool(), true);

        // Re-solving the loaded spot takes the loaded locks along.
        c.reSolveWithNodeLocks();
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        const auto state = c.session().solved_state();
        // The re-solve puts the file's locks back into the solver's game at both nodes.
        QVERIFY(state.game->find_node_lock(0) != nullptr);
        QVERIFY(state.game->find_node_lock(1) != nullptr);
    }

    // A saved file read and written again, alone or on several threads in
    // small blocks, into a file or another device, gives the same bytes.
    void rewritingGivesTheSameBytes() {
        // Gives the same bytes whether the saved file is read and written by one thread or split
        // finely among several.
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::turnMap(5));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        c.setNodeLockProbs(0, "AA", {0.5, 0.5, 0});
        QVERIFY(c.saveProject(url("saved.tessavalproj"), {{"boardText", "KsQd7h4c"}}));
        QFile saved(dir_.filePath("saved.tessavalproj"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // Three work settings are each used for both reading and writing; the second and third use
        // small values, so the work is cut into many small pieces.
        for (const ProjectFileWork work : {ProjectFileWork{1, 1 << 22, 4096},
                                           ProjectFileWork{4, 64, 3}, ProjectFileWork{3, 7, 1}}) {
            ProjectFileContents contents;
            QCOMPARE(readProjectFile(bytes, contents, work), QString());
            // The contents are given the saved bytes as their stored text, held in memory.
            contents.stored.text = std::make_shared<StoredTextInMemory>(bytes);
            // Requires more than 100 records, so the finer settings really divide the work.
            QVERIFY(contents.records && contents.records->size() > 100);
            QFile file(dir_.filePath("again.tessavalproj"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QString reason;
            // Written both to a file and to a QBuffer, a device that is not a file on disk; each
            // must match the original bytes exactly.
            QVERIFY(writeProjectFile(file, contents, work, reason));
            QVERIFY(writeProjectFile(buffer, contents, work, reason));
            file.close();
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll() == bytes);
            QVERIFY(buffer.data() == bytes);
        }
    }

    // Frequencies are written without Qt's conversion, to the same bytes.
    void fractionsAsQtWritesThem() {
        // A fixed seed makes every run test the same values, and each failure prints the value
        // that failed.
        QRandomGenerator random(20261212);
        // Hand-picked edge values, among them the smallest positive float and the largest float
        // below one.
        std::vector<float> values = {0.0f, 1.0f, 1e-5f, 1e-4f, 0.5f, 0.1f, 1.4e-45f, 0.99999994f};
        for (int i = 0; i < 200000; ++i) {
            // Random bit patterns below the bound, reinterpreted as floats.
            const auto bits = static_cast<std::uint32_t>(random.bounded(0x3F800001u));
            values.push_back(std::bit_cast<float>(bits));
        }
        // Values outside the range of a frequency, converted to float, must also match.
        for (const double v : {-0.5, 1.5, 1e21, std::numeric_limits<double>::quiet_NaN()}) {
            values.push_back(static_cast<float>(v));
        }
        // Both writers fill text and return a pointer just past the last character, so the
        // difference is the length.
        char text[40];
        // The reference is Qt's shortest round-trip 'g' formatting of the same double.
        const auto same = [&](double v) {
            const QByteArray qt = QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
            return QByteArray(text, writeJsonFraction(text, v) - text) == qt;
        };
        for (const float f : values) {
            QVERIFY2(same(f), QByteArray::number(double(f), 'g', 17).constData());
        }
        // Doubles too: the smallest denormal, a very small value and 0.1.
        QVERIFY(same(2.5e-324) && same(1e-120) && same(0.1));
        // Any number: random doubles of every size and sign, and the sizes
        // where Qt turns to an exponent.
        const auto sameNumber = [&](double v) {
            const QByteArray qt = QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
            return QByteArray(text, writeJsonNumber(text, v) - text) == qt;
        };
        for (int i = 0; i < 200000; ++i) {
            // Raw bit patterns include infinities and NaNs, which are skipped; sized uses ldexp to
            // spread values over magnitudes from about 2^-90 to 2^90, with either sign.
            const double v = std::bit_cast<double>(random.generate64());
            const double sized = std::ldexp(random.generateDouble() - 0.5, random.bounded(-90, 90));
            QVERIFY2(!std::isfinite(v) || sameNumber(v), QByteArray::number(v, 'g', 17));
            QVERIFY2(sameNumber(sized), QByteArray::number(sized, 'g', 17));
        }
        // Magnitudes near where Qt switches between plain and exponent notation, plus negative
        // values.
        for (const double v : {100.0, 1e5, 12345678.0, 1e15, 9.1e15, 123456789012345678.0, 1e-5,
                               1e-4, 1.2e-5, 1e99, 1e-99, 9.99e98, -0.5, -1e5}) {
            QVERIFY2(sameNumber(v), QByteArray::number(v, 'g', 17));
        }
    }

    // Rows are written without Qt's JSON types, to the same bytes: as the
    // node queries give them, as a file gives them back, and any other value.
    void textAsQtWritesIt() {
        // Reference text from Qt: the indented document without its trailing newline, with every
        // later line shifted by indent spaces, as jsonText writes a value nested at that depth.
        const auto qt = [](const QVariant& value, int indent) {
            const QJsonValue json = QJsonValue::fromVariant(value);
            // Every top-level test value is a map or a list; scalars are tested only inside them.
            QByteArray text = json.isObject()
                                  ? QJsonDocument(json.toObject()).toJson(QJsonDocument::Indented)
                                  : QJsonDocument(json.toArray()).toJson(QJsonDocument::Indented);
            text.chop(1);
            return text.replace("\n", "\n" + QByteArray(indent, ' '));
        };
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::riverMap(5));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QVariantList values;
        for (int n = 0; n < 3; ++n) {
            for (const QVariant& v :
                 {QVariant(c.nodeHandStrategy(n)), QVariant(c.nodeHandCombos(n)),
                  QVariant(c.nodeHandBuckets(n)), QVariant(c.nodeActionStats(n)),
                  QVariant(c.nodeSeatHandCombos(n, "IP"))}) {
                // Each query result is tested as given, then after a round trip through Qt's
                // parser, which can change the numeric types of its values.
                values << v << QJsonDocument::fromJson(qt(v, 0)).toVariant();
            }
        }
        // Values Qt writes in special ways: control characters and characters that need escaping,
        // non-ASCII text and a character outside the basic plane, non-ASCII map keys, empty
        // containers, NaN, infinity, negative zero, large integers, integer types of several
        // widths, a boolean, null, invalid and other variant types.
        const QVariantList odd{QString("\x01\x1f\b\f\n\r\t\"\\/\x7f"),
                               QString::fromUtf8("é \xF0\x9F\x98\x80"),
                               QVariantMap{{QString::fromUtf8("é"), 1}, {"z", 2}},
                               QVariantMap(),
                               QVariantList(),
                               QVariantList{QVariantList(), QVariantMap()},
                               std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::infinity(),
                               -0.0,
                               1e15,
                               9.1e15,
                               std::ldexp(1.0, 53),
                               0.1f,
                               -7,
                               qint64(1) << 60,
                               7u,
                               qulonglong(5),
                               short(3),
                               true,
                               QVariant::fromValue(nullptr),
                               QVariant(),
                               QStringList{"x"},
                               QByteArray("bytes"),
                               QDate(2026, 12, 13)};
        // The same values nested one level deeper: as a list, and in a map beside the first
        // query's rows.
        values << QVariant(odd) << QVariant(QVariantMap{{"odd", odd}, {"rows", values.first()}});
        for (const QVariant& v : values) {
            // Indent 0 for top level and 16 for deeper nesting.
            for (const int indent : {0, 16}) {
                QCOMPARE(jsonText(v, indent), qt(v, indent));
            }
        }
    }

    void aFailedSaveKeepsTheOldFile() {
        // Permission bits do not stop root, so the read-only folder would not make the save fail.
        if (::geteuid() == 0) {
            QSKIP("root writes into read-only folders");
        }
        AppController c(test::quietMachine());
        QVERIFY(c.saveProject(url("keep.tessavalproj"), {{"v", 1}}));
        // Without write permission the save cannot make its new file in the folder; permissions
        // are restored before any check so the temporary folder can still be removed when a check
        // fails.
        QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool saved = c.saveProject(url("keep.tessavalproj"), {{"v", 2}});
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!saved);
        // The error text is the system's message for the failed call.
        QCOMPARE(c.lastSaveError(), QString("Permission denied"));
        QCOMPARE(readObject(dir_.filePath("keep.tessavalproj"))["project"].toObject()["v"].toInt(),
                 1);
    }

    // A disk that fills up during the save: the save fails with the system's
    // reason and the old file stays whole, never cut short. Text saves alike.
    void aFullDiskKeepsTheOldFile() {
        // A 64 KiB tmpfs gives a disk that fills up; mounting needs privileges, so the test is
        // skipped where it fails.
        QTemporaryDir mountPoint;
        const QByteArray where = QFile::encodeName(mountPoint.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0) {
            QSKIP("no small file system can be mounted here");
        }
        // Detaches the mount on every exit, including early returns from failed checks.
        const auto unmount = qScopeGuard([&] { ::umount2(where.constData(), MNT_DETACH); });
        const QUrl target = QUrl::fromLocalFile(mountPoint.filePath("full.tessavalproj"));
        AppController c(test::quietMachine());
        // Saved before any solve, the file is small enough to fit; after the river solve the
        // results no longer fit.
        QVERIFY(c.saveProject(target, {{"v", 1}}));
        c.startSolveWithConfig(test::riverMap(20));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        // The failing save logs a warning; declaring it keeps the test log clean.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saveProject: write failed: "));
        QVERIFY(!c.saveProject(target, {{"v", 2}}));
        QCOMPARE(c.lastSaveError(), QString("No space left on device"));
        QCOMPARE(readObject(target.toLocalFile())["project"].toObject()["v"].toInt(), 1);
        // 200000 characters also exceed the space: the text save fails and leaves no partial file
        // behind.
        const QVariantMap text = c.saveTextFile(QUrl::fromLocalFile(mountPoint.filePath("big.txt")),
                                                QString(200000, 'A'));
        QCOMPARE(text["error"].toString(), QString("Failed to save file: No space left on device"));
        QVERIFY(!QFile::exists(mountPoint.filePath("big.txt")));
    }

    // The nodes are written into their places in the file: a refused one of
    // those writes fails the save even when the rest of the file is written.
    void aRefusedNodeWriteKeepsTheOldFile() {
        // A first save is written normally, giving the old file the refused save must keep.
        AppController c(test::quietMachine());
        QVERIFY(c.saveProject(url("refused.tessavalproj"), {{"v", 1}}));
        c.startSolveWithConfig(test::riverMap(20));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saveProject: write failed: "));
        bool saved = true;
        // The save runs inside the filtered thread; saved is captured by reference, so it holds
        // that thread's result after the join.
        if (!withPositionalWritesRefused([&] {
                saved = c.saveProject(url("refused.tessavalproj"), {{"v", 2}});
            })) {
            QSKIP("the system's writes cannot be refused here");
        }
        QVERIFY(!saved);
        QCOMPARE(c.lastSaveError(), QString("No space left on device"));
        QCOMPARE(
            readObject(dir_.filePath("refused.tessavalproj"))["project"].toObject()["v"].toInt(),
            1);
    }

    // An entry the save must make again and cannot (memory ran out: the
    // session throws, or answers nothing) fails the save on any number of
    // threads: the old file stays as it was, the temporary one is removed,
    // and the program goes on.
    void aSaveWhoseEntryCannotBeMadeKeepsTheOldFile_data() {
        // threads sets the writer's thread count; throws chooses between the entry maker throwing
        // and returning an empty QVariant.
        QTest::addColumn<int>("threads");
        QTest::addColumn<bool>("throws");
        QTest::newRow("4 threads, out of memory") << 4 << true;
        QTest::newRow("8 threads, out of memory") << 8 << true;
        QTest::newRow("8 threads, no answer") << 8 << false;
    }

    void aSaveWhoseEntryCannotBeMadeKeepsTheOldFile() {
        QFETCH(int, threads);
        QFETCH(bool, throws);
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.tessavalproj");
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::riverMap(5));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        QVERIFY(c.saveProject(QUrl::fromLocalFile(path), {{"v", 1}}));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray before = saved.readAll();
        saved.close();

        ProjectFileContents contents;
        // The saved file is read back with the default work setting.
        QCOMPARE(readProjectFile(before, contents), QString());
        const QVariantList rows = c.nodeHandCombos(0);
        // Only this node's entry fails to be made; every other returns the root's rows.
        const int unmade = 13;
        // Nodes 1 to 39 are marked as studied for hand combos, so the writer must ask makeEntry
        // for each and reaches node 13.
        for (int n = 1; n < 40; ++n) {
            contents.studied[static_cast<std::size_t>(NodeCache::HandCombos)].append(n);
        }
        contents.makeEntry = [&](NodeCache, int node) {
            if (node == unmade) {
                if (throws) {
                    throw std::bad_alloc();
                }
                return QVariant();
            }
            return QVariant(rows);
        };
        // QSaveFile writes to a temporary file and replaces the target only on commit;
        // cancelWriting throws that temporary file away.
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QString reason;
        // Both a throw and an empty answer must fail the write, with the system text for ENOMEM as
        // the reason.
        QVERIFY(!writeProjectFile(file, contents, {threads, 1 << 22, 4096, 1}, reason));
        QCOMPARE(reason, qt_error_string(ENOMEM));
        file.cancelWriting();
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll() == before);
        // Only the original file remains in the folder: no temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.tessavalproj"});
    }

    // A save holds every node the pages asked for, also those the node
    // caches' budget let go; the opened file keeps its own nodes however
    // much is browsed in it (and counts what browsing adds within the
    // budget), and saved again holds them all.
    void aSaveKeepsEveryStudiedNode() {
        // A SHA-1 digest of four queries' canonical text gives a short fingerprint of a node's
        // answers to compare later.
        const auto answers = [](AppController& c, int n) {
            return QCryptographicHash::hash(
                test::canonical(c.nodeHandCombos(n)) + test::canonical(c.nodeActionStats(n)) +
                    test::canonical(c.nodeHandStrategy(n)) + test::canonical(c.nodeHandBuckets(n)),
                QCryptographicHash::Sha1);
        };
        // The node caches' memory limit, in bytes.
        const std::uint64_t budget = AppController::kNodeCacheBudgetBytes;
        AppController solved(test::quietMachine());
        solved.startSolveWithConfig(test::wideTurnMap());
        QTRY_COMPARE_WITH_TIMEOUT(solved.statusText(), QString("Done"), 60000);
        QMap<int, QByteArray> studied;
        QHash<int, QByteArray> combos;
        std::uint64_t asked = 0;
        // Decision nodes are queried until the combos asked for add up to 1.5 times the budget, so
        // the cache must let some go.
        for (int n = 0; n < solved.treeNodeCount() && asked < budget * 3 / 2; ++n) {
            if (solved.nodeMeta(n)["nodeType"] == "decision") {
                studied[n] = answers(solved, n);
                const QVariantList rows = solved.nodeHandCombos(n);
                combos[n] =
                    QCryptographicHash::hash(test::canonical(rows), QCryptographicHash::Sha1);
                asked += approximateBytes(rows);
            }
        }
        // What the budget let go is set aside once, in the cache folder:
        // once every studied node was let go, asking them all again adds
        // nothing there, and gives the same rows.
        const auto asideBytes = [] {
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
            for (const test::OpenDescriptor& d : test::openDescriptors()) {
                struct stat file {};
                if (d.target.startsWith(folder + "/") &&
                    ::stat(QFile::encodeName(d.entry).constData(), &file) == 0) {
                    return qint64(file.st_size);
                }
            }
            return qint64(0);
        };
        const auto askCombos = [&] {
            for (auto it = studied.cbegin(); it != studied.cend(); ++it) {
                QVERIFY(QCryptographicHash::hash(test::canonical(solved.nodeHandCombos(it.key())),
                                                 QCryptographicHash::Sha1) == combos[it.key()]);
            }
        };
        // Asking every studied node again must give the same rows; after the first pass something
        // is set aside, and the second pass must not grow it.
        askCombos();
        const qint64 aside = asideBytes();
        QVERIFY(aside > 0);
        askCombos();
        QCOMPARE(asideBytes(), aside);
        QVERIFY(solved.saveProject(url("studied.tessavalproj"), {}));
        // The opened file's nodes stay in the file until a page asks.
        AppController opened(test::quietMachine());
        // Heap bytes in use: ordinary allocated blocks plus memory-mapped blocks.
        const auto heap = [] {
            const struct mallinfo2 in = ::mallinfo2();
            return in.uordblks + in.hblkhd;
        };
        const std::size_t before = heap();
        QVERIFY(opened.loadProject(url("studied.tessavalproj"))["ok"].toBool());
        // Loading may grow the heap by less than a twentieth of the file size; a 100 MB file, for
        // example, must cost under 5 MB, so node entries stay in the file.
        QVERIFY(heap() < before + QFileInfo(dir_.filePath("studied.tessavalproj")).size() / 20);
        for (auto it = studied.cbegin(); it != studied.cend(); ++it) {
            QVERIFY2(answers(opened, it.key()) == it.value(),
                     qPrintable(QString::number(it.key())));
        }
        std::uint64_t browsed = 0;
        // Browsing each bucket's reach at every studied node adds more than the budget, yet
        // reclaimable memory must stay within it.
        for (const char* bucket : translatable_hand_bucket_names()) {
            for (auto it = studied.cbegin(); it != studied.cend(); ++it) {
                browsed += approximateBytes(opened.nodeHandStrategyReach169(it.key(), bucket));
            }
        }
        QVERIFY(browsed > budget);
        QVERIFY(opened.resultsReclaimableMemoryBytes() <= budget);
        // Saved again after browsing and opened by a third controller: both controllers must still
        // give the same answers.
        QVERIFY(opened.saveProject(url("again.tessavalproj"), {}));
        AppController again(test::quietMachine());
        QVERIFY(again.loadProject(url("again.tessavalproj"))["ok"].toBool());
        for (auto it = studied.cbegin(); it != studied.cend(); ++it) {
            QVERIFY(answers(opened, it.key()) == it.value());
            QVERIFY(answers(again, it.key()) == it.value());
        }
    }

    // Qt's own file dialog hands a typed name back as a bare path: it is a
    // local file. A failure keeps the boolean and tells the system's reason.
    void locationsAsTheDialogsGiveThem() {
        AppController c(test::quietMachine());
        const QString path = dir_.filePath("typed name");
        // A bare path with no scheme, as the dialog returns it, is taken as a local file.
        QVERIFY(c.saveProject(QUrl(path), {{"v", 3}}));
        QVERIFY(c.lastSaveError().isEmpty());
        QVERIFY(c.loadProject(QUrl(path))["ok"].toBool());
        QCOMPARE(c.localFileStatus(QUrl(path))["url"].toUrl(), QUrl::fromLocalFile(path));

        const auto saveError = [&](const QUrl& u) {
            return c.saveProject(u, {}) ? QString("saved") : c.lastSaveError();
        };
        // Each refused URL logs a warning naming it, declared before the call.
        QTest::ignoreMessage(QtWarningMsg,
                             "saveProject: invalid/non-local URL: https://example.com/x");
        QCOMPARE(saveError(QUrl("https://example.com/x")), QString("Invalid/non-local file URL"));
        QTest::ignoreMessage(QtWarningMsg, "saveProject: invalid/non-local URL: river1");
        QCOMPARE(saveError(QUrl("river1")), QString("Invalid/non-local file URL"));
        // A folder as the target, a missing parent folder, and a path through a regular file each
        // fail with the system's reason.
        QCOMPARE(saveError(QUrl::fromLocalFile(dir_.path())), QString("Is a directory"));
        QCOMPARE(saveError(url("missing/x.tessavalproj")), QString("No such file or directory"));
        QCOMPARE(saveError(QUrl(dir_.filePath("typed name/x"))), QString("Not a directory"));

        const auto loadError = [&](const QUrl& u) { return c.loadProject(u)["error"].toString(); };
        QCOMPARE(loadError(QUrl::fromLocalFile(dir_.path())),
                 QString("Failed to open file: Is a directory"));
        QCOMPARE(loadError(url("missing.tessavalproj")),
                 QString("Failed to open file: No such file or directory"));
        // A named pipe exists but is not a regular file, so the load refuses it.
        const QString fifo = dir_.filePath("pipe.tessavalproj");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(loadError(QUrl::fromLocalFile(fifo)),
                 QString("Failed to open file: Not a regular file"));
        QCOMPARE(loadError(QUrl("river1")), QString("Invalid/non-local file URL"));

        // Status of a folder reports ok, exists and isDir; for a new name it reports ok, not
        // existing, and the file's name part.
        const QVariantMap folder = c.localFileStatus(QUrl(dir_.path()));
        QVERIFY(folder["ok"].toBool() && folder["exists"].toBool() && folder["isDir"].toBool());
        const QVariantMap fresh = c.localFileStatus(url("new one.tessavalproj"));
        QVERIFY(fresh["ok"].toBool() && !fresh["exists"].toBool());
        QCOMPARE(fresh["name"].toString(), QString("new one.tessavalproj"));
        QVERIFY(!c.localFileStatus(QUrl("https://example.com/x"))["ok"].toBool());
    }
};

// QTEST_GUILESS_MAIN makes a main without a GUI application; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(ProjectFileWriteTest)
#include "project_file_write_test.moc"
