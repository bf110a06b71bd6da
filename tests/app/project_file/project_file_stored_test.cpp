#include "app/app_controller.h"
#include "open_descriptors.h"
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
#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>

using namespace quendal_app;

// An opened project's node results, read where they lie in its file when a
// page asks: a file renamed, replaced, changed or deleted after it was
// opened, a save over it, and saves that write its stored results as they are.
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

    // What becomes of an opened project's file after it was opened: a name
    // that changes or goes leaves every node readable from the bytes opened
    // (or from the file a save has just written), and a save writes them
    // all; bytes that changed make the nodes they held say their results
    // are unavailable, never show other rows, and a save fails and keeps
    // the file it would replace. What was shown before stays.
    void anOpenedFileAfterItsNameOrBytesChange_data() {
        using Change = std::function<void(AppController&, const QString&)>;
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("lost");  // 0: no node, 1: the changed node, 2: every node
        QTest::newRow("touched") << Change([](AppController&, const QString& p) {
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), nullptr, 0), 0);
        }) << 0;
        QTest::newRow("a copy renamed over it") << Change([](AppController&, const QString& p) {
            QVERIFY(QFile::copy(p, p + ".copy") &&
                    ::rename(QFile::encodeName(p + ".copy"), QFile::encodeName(p)) == 0);
        }) << 0;
        QTest::newRow("moved") << Change([](AppController&, const QString& p) {
            QVERIFY(::rename(QFile::encodeName(p), QFile::encodeName(p + ".moved")) == 0);
        }) << 0;
        QTest::newRow("deleted") << Change([](AppController&, const QString& p) {
            QVERIFY(QFile::remove(p));
        }) << 0;
        QTest::newRow("saved as another name, then deleted")
            << Change([](AppController& c, const QString& p) {
                   QVERIFY(c.saveProject(QUrl::fromLocalFile(p + ".as"), {}));
                   QVERIFY(QFile::remove(p));
               })
            << 0;
        QTest::newRow("saved as another name, then moved")
            << Change([](AppController& c, const QString& p) {
                   QVERIFY(c.saveProject(QUrl::fromLocalFile(p + ".as"), {}));
                   QVERIFY(::rename(QFile::encodeName(p), QFile::encodeName(p + ".moved")) == 0);
               })
            << 0;
        QTest::newRow("cut short")
            << Change([](AppController&, const QString& p) { QVERIFY(QFile::resize(p, 5000)); })
            << 2;
        QTest::newRow("written again, one byte further on")
            << Change([](AppController&, const QString& p) {
                   QFile f(p);
                   QVERIFY(f.open(QIODevice::ReadWrite));
                   const QByteArray text = " " + f.readAll();
                   QVERIFY(f.seek(0) && f.write(text) == text.size());
               })
            << 2;
        QTest::newRow("a digit of a node's row") << Change() << 1;
    }

    void anOpenedFileAfterItsNameOrBytesChange() {
        QFETCH(std::function<void(AppController&, const QString&)>, change);
        QFETCH(int, lost);
        write("changed.tessavalproj", saved_);
        const QString file = path("changed.tessavalproj");
        AppController c(test::quietMachine());
        QVERIFY(c.loadProject(QUrl::fromLocalFile(file))["ok"].toBool());
        const int first = shown_.firstKey();
        QCOMPARE(answers(c, first), shown_[first]);
        const int changedNode = shown_.lastKey();
        if (change) {
            change(c, file);
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(byteOfCombos(changedNode)));
            char digit = 0;
            QVERIFY(f.getChar(&digit) && digit >= '0' && digit <= '9');
            QVERIFY(f.seek(byteOfCombos(changedNode)) && f.putChar(digit == '0' ? '1' : '0'));
        }
        QCOMPARE(answers(c, first), shown_[first]);
        for (auto it = std::next(shown_.cbegin()); it != shown_.cend(); ++it) {
            const int n = it.key();
            const bool gone = lost == 2 || (lost == 1 && n == changedNode);
            QCOMPARE(c.nodeResultsHeld(n), !gone);
            QCOMPARE(c.nodeResultsUnavailable(n), gone);
            if (gone) {
                QVERIFY(c.nodeHandCombos(n).isEmpty());
            } else {
                QCOMPARE(answers(c, n), it.value());
            }
        }
        write("kept.tessavalproj", "kept");
        const QUrl kept = QUrl::fromLocalFile(path("kept.tessavalproj"));
        if (lost != 0) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saveProject: write failed: "));
            QVERIFY(!c.saveProject(kept, {}));
            QCOMPARE(c.lastSaveError(),
                     QString("The results stored in the opened project file have changed"));
            QCOMPARE(read(path("kept.tessavalproj")), QByteArray("kept"));
            return;
        }
        QVERIFY(c.saveProject(kept, {}));
        AppController reopened(test::quietMachine());
        QVERIFY(reopened.loadProject(kept)["ok"].toBool());
        for (auto it = shown_.cbegin(); it != shown_.cend(); ++it) {
            QCOMPARE(answers(reopened, it.key()), it.value());
        }
    }

    // The file read is held open once, by the project whose results it
    // gives, and by no program the process starts: a second open, a save
    // under another name and clearing the results each let go of it.
    void theFileReadIsHeldOpenOnce() {
        write("held.tessavalproj", saved_);
        const QString file = path("held.tessavalproj");
        const auto holders = [](const QString& name) {
            QList<int> fds;
            struct stat named {
            }, held{};
            for (const test::OpenDescriptor& d : test::openDescriptors()) {
                if (::stat(QFile::encodeName(name).constData(), &named) == 0 &&
                    ::stat(QFile::encodeName(d.entry).constData(), &held) == 0 &&
                    held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                    fds.append(QFileInfo(d.entry).fileName().toInt());
                }
            }
            return fds;
        };
        AppController c(test::quietMachine());
        for (int k = 0; k < 2; ++k) {
            QVERIFY(c.loadProject(QUrl::fromLocalFile(file))["ok"].toBool());
        }
        QCOMPARE(holders(file).size(), 1);
        QVERIFY(::fcntl(holders(file)[0], F_GETFD) & FD_CLOEXEC);
        QVERIFY(c.saveProject(QUrl::fromLocalFile(path("held as.tessavalproj")), {}));
        QVERIFY(holders(file).isEmpty());
        QCOMPARE(holders(path("held as.tessavalproj")).size(), 1);
        c.clearResults();
        QVERIFY(holders(path("held as.tessavalproj")).isEmpty());
    }

    // What a study sets aside for a save is put on a disk only: never in a
    // folder held in memory, where it would take the memory it spares,
    // outside every count, nor in an overlay whose upper layer is one.
    void nothingSetAsideInMemory_data() {
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<bool>("inMemory");  // the folder, or the overlay's upper layer
        QTest::newRow("a tmpfs") << false << true;
        QTest::newRow("an overlay on a tmpfs") << true << true;
        QTest::newRow("an overlay on a disk") << true << false;
    }

    void nothingSetAsideInMemory() {
        QFETCH(bool, overlay);
        QFETCH(bool, inMemory);
        QTemporaryDir layer((inMemory ? QString("/dev/shm") : QDir::tempPath()) +
                            "/tessaval-aside-test-XXXXXX");
        struct statfs fileSystem {};
        if (::statfs(QFile::encodeName(layer.path()).constData(), &fileSystem) != 0 ||
            (fileSystem.f_type == TMPFS_MAGIC) != inMemory) {
            QSKIP("no such folder here");
        }
        QTemporaryDir merged;  // mounted over itself, its lower layer
        const QByteArray where = QFile::encodeName(merged.path());
        const QByteArray options = "lowerdir=" + where +
                                   ",upperdir=" + QFile::encodeName(layer.filePath("upper")) +
                                   ",workdir=" + QFile::encodeName(layer.filePath("work"));
        if (overlay &&
            !(QDir(layer.path()).mkdir("upper") && QDir(layer.path()).mkdir("work") &&
              ::mount("overlay", where.constData(), "overlay", 0, options.constData()) == 0)) {
            QSKIP("no overlay can be mounted here");
        }
        const auto unmount = qScopeGuard([&] {
            if (overlay) {
                ::umount2(where.constData(), MNT_DETACH);
            }
        });
        QCOMPARE(StoredTextAside::create(overlay ? merged.path() : layer.path()) != nullptr,
                 !inMemory);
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
