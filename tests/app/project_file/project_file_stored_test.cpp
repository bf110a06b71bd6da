#include "app/app_controller.h"
#include "quiet_machine.h"
#include "result_text.h"
#include "solve_maps.h"
#include "test_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

using namespace quendal_app;

// An opened project's node results, read where they lie in its file when a
// page asks: a file moved, changed or deleted after it was opened, a save
// over it, and saves that write its stored results as they are.
class ProjectFileStoredTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    QTemporaryDir dir_;
    QByteArray saved_;             // a studied river spot as the program saves it
    QMap<int, QByteArray> shown_;  // what the study showed of each decision node it asked

    static QByteArray answers(const AppController& c, int n) {
        return test::canonical(c.nodeHandStrategy(n)) + test::canonical(c.nodeActionStats(n)) +
               test::canonical(c.nodeHandCombos(n)) + test::canonical(c.nodeHandBuckets(n)) +
               test::canonical(c.nodeSeatHandCombos(n, "OOP")) +
               test::canonical(c.nodeSeatHandCombos(n, "IP"));
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Where, in the saved text, node `n`'s combos lie: a byte of one of its
    // rows' numbers.
    int byteOfCombos(int n) const {
        const int array = saved_.indexOf("\"handCombosByNode\"");
        const int element = saved_.indexOf("\"nodeIndex\": " + QByteArray::number(n) + "\n", array);
        return saved_.lastIndexOf("\"weight\": ", element) + 10;
    }

private slots:
    void initTestCase() {
        test::isolateSettings(settingsDir_);
        AppController c(test::quietMachine());
        c.startSolveWithConfig(test::riverMap(5));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 20000);
        for (int n = 0; n < c.treeNodeCount() && shown_.size() < 6; ++n) {
            if (c.nodeMeta(n)["nodeType"] == "decision") {
                shown_[n] = answers(c, n);
            }
        }
        QVERIFY(c.saveProject(QUrl::fromLocalFile(path("studied.tessavalproj")), {}));
        saved_ = read(path("studied.tessavalproj"));
        QVERIFY(saved_.size() > 10000);
    }

    // A file changed by another program after it was opened: the nodes its
    // changed bytes held say their results are unavailable, never show
    // other rows; what was shown before stays; a save of the project fails
    // and keeps the file it would replace.
    void aFileChangedAfterOpeningGivesNoRows_data() {
        QTest::addColumn<std::function<void(const QString&)>>("change");
        QTest::addColumn<bool>("everyNode");
        QTest::newRow("moved") << std::function([](const QString& p) {
            QVERIFY(QFile::rename(p, p + ".moved"));
        }) << true;
        QTest::newRow("deleted") << std::function([](const QString& p) {
            QVERIFY(QFile::remove(p));
        }) << true;
        QTest::newRow("cut short")
            << std::function([](const QString& p) { QVERIFY(QFile::resize(p, 5000)); }) << true;
        QTest::newRow("written again, one byte further on") << std::function([](const QString& p) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const QByteArray text = " " + f.readAll();
            QVERIFY(f.seek(0) && f.write(text) == text.size());
        }) << true;
        // Neither its size nor its time tells: a hash of what a node keeps does.
        QTest::newRow("a digit of a node's row, its time kept")
            << std::function<void(const QString&)>() << false;
    }

    void aFileChangedAfterOpeningGivesNoRows() {
        QFETCH(std::function<void(const QString&)>, change);
        QFETCH(bool, everyNode);
        write("changed.tessavalproj", saved_);
        const QString file = path("changed.tessavalproj");
        AppController c(test::quietMachine());
        QVERIFY(c.loadProject(QUrl::fromLocalFile(file))["ok"].toBool());
        const int first = shown_.firstKey();
        QCOMPARE(answers(c, first), shown_[first]);
        const int changedNode = shown_.lastKey();
        if (change) {
            change(file);
        } else {
            struct stat before {};
            QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(byteOfCombos(changedNode)));
            char digit = 0;
            QVERIFY(f.getChar(&digit) && digit >= '0' && digit <= '9');
            QVERIFY(f.seek(byteOfCombos(changedNode)) && f.putChar(digit == '0' ? '1' : '0'));
            f.close();
            const timespec times[2] = {before.st_atim, before.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
        }
        QCOMPARE(answers(c, first), shown_[first]);
        for (auto it = std::next(shown_.cbegin()); it != shown_.cend(); ++it) {
            const int n = it.key();
            const bool lost = everyNode || n == changedNode;
            QCOMPARE(c.nodeResultsHeld(n), !lost);
            QCOMPARE(c.nodeResultsUnavailable(n), lost);
            if (lost) {
                QVERIFY(c.nodeHandCombos(n).isEmpty());
            } else {
                QCOMPARE(answers(c, n), it.value());
            }
        }
        write("kept.tessavalproj", "kept");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saveProject: write failed: "));
        QVERIFY(!c.saveProject(QUrl::fromLocalFile(path("kept.tessavalproj")), {}));
        QCOMPARE(c.lastSaveError(),
                 QString("The opened project file was moved, changed or deleted"));
        QCOMPARE(read(path("kept.tessavalproj")), QByteArray("kept"));
    }

    // Saved over itself, however much the text before the results grows or
    // shrinks, the opened project reads each node where it now lies.
    void savingOverTheOpenedFile() {
        write("over.tessavalproj", saved_);
        const QUrl url = QUrl::fromLocalFile(path("over.tessavalproj"));
        AppController c(test::quietMachine());
        QVERIFY(c.loadProject(url)["ok"].toBool());
        for (const int note : {4000, 10}) {
            QVERIFY(c.saveProject(url, {{"note", QString(note, 'n')}}));
            for (auto it = shown_.cbegin(); it != shown_.cend(); ++it) {
                QVERIFY(c.nodeResultsHeld(it.key()));
                QCOMPARE(answers(c, it.key()), it.value());
            }
            QVERIFY(c.loadProject(url)["ok"].toBool());
        }
    }

    // An opened project saved again writes its stored results byte for byte
    // as the file holds them, whoever wrote it, and opens to the same rows.
    void resavingKeepsStoredResultsAsWritten_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArrayList>("kept");
        QTest::newRow("the program's own") << saved_ << QByteArrayList{saved_};
        // The same file as another program may write it: on one line.
        const QJsonDocument document = QJsonDocument::fromJson(saved_);
        const QJsonObject caches = document.object()["nodeCaches"].toObject();
        const auto data = [&](const char* key) {
            const QJsonValue v = caches[key].toArray()[0].toObject()["data"];
            return (v.isObject() ? QJsonDocument(v.toObject()) : QJsonDocument(v.toArray()))
                .toJson(QJsonDocument::Compact);
        };
        QTest::newRow("another program's, on one line")
            << document.toJson(QJsonDocument::Compact)
            << QByteArrayList{data("handStrategyByNode"), data("handCombosByNode"),
                              data("seatHandCombosByNode")};
    }

    void resavingKeepsStoredResultsAsWritten() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArrayList, kept);
        write("theirs.tessavalproj", text);
        AppController c(test::quietMachine());
        QVERIFY(c.loadProject(QUrl::fromLocalFile(path("theirs.tessavalproj")))["ok"].toBool());
        QVERIFY(c.saveProject(QUrl::fromLocalFile(path("ours.tessavalproj")), {}));
        const QByteArray again = read(path("ours.tessavalproj"));
        for (const QByteArray& bytes : kept) {
            QVERIFY(again.contains(bytes));
        }
        AppController reopened(test::quietMachine());
        QVERIFY(
            reopened.loadProject(QUrl::fromLocalFile(path("ours.tessavalproj")))["ok"].toBool());
        for (auto it = shown_.cbegin(); it != shown_.cend(); ++it) {
            QCOMPARE(answers(reopened, it.key()), it.value());
        }
    }
};

QTEST_GUILESS_MAIN(ProjectFileStoredTest)
#include "project_file_stored_test.moc"
