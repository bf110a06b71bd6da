/*
 * Runs the start-up probe as a child process and checks its log files and standard output, and
 * also tests the environment-flag check and the script compile setting inside this process. Each
 * child gets a fresh temporary home, with config, data and temp directories redirected into it,
 * the offscreen platform, and the logging switch either absent or set to one value. The logging
 * tests then read the same log from two places, beside the probe and under the redirected temp
 * directory, and expect the same lines in both.
 */
#include "app/startup.h"

#include <QProcess>
#include <QtTest>

using namespace quendal_app;

class StartupTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // Both paths are fixed for the whole test: this one is next to the probe, and the temp one
    // lies under the home's tmp directory, which run() sets as the child's TMPDIR.
    QString appDirLog() const { return QString(STARTUP_PROBE_DIR) + "/tessaval.log"; }
    QString tempLog() const { return home_.filePath("tmp/tessaval.log"); }

    // A log that cannot be opened reads as an empty list, so a missing file fails the size checks
    // instead of crashing. Blank lines are dropped before counting.
    QStringList readLines(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // Runs the start-up probe to its end; returns its exit code and output.
    int run(const QByteArray& logSwitch, QByteArray* output) {
        // Logs from an earlier run are removed first, so the lines counted come only from this
        // child; tmp is created so the temp log has a directory to go into.
        QFile::remove(appDirLog());
        QFile::remove(tempLog());
        QDir(home_.path()).mkpath("tmp");
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", home_.path());
        env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        env.insert("XDG_DATA_HOME", home_.filePath("data"));
        env.insert("TMPDIR", home_.filePath("tmp"));
        // Under LeakSanitizer: the images Qt's software renderer keeps at exit.
        env.insert("LSAN_OPTIONS", "suppressions=" + QString(LSAN_SUPPRESSIONS));
        // Both switch variables are removed so a value inherited from the test's own environment
        // cannot turn logging on; a null logSwitch leaves logging unset.
        env.remove("QUENDAL_ENABLE_LOGS");
        env.remove("TESSAVAL_ENABLE_LOGS");
        if (!logSwitch.isNull()) {
            env.insert("TESSAVAL_ENABLE_LOGS", QString::fromLatin1(logSwitch));
        }
        process.setProcessEnvironment(env);
        process.start(STARTUP_PROBE, {});
        // 60 s limit. A timeout gives -999 and an abnormal exit gives -998, so neither can match
        // the expected exit code 0.
        if (!process.waitForFinished(60000)) {
            process.kill();
            return -999;
        }
        *output = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -998;
    }

private slots:
    // Going by these rows, "1", "yes", "True" and " ON " (blanks trimmed, case ignored) turn the
    // flag on; "2", "off", blanks only and an unset variable leave it off.
    void envFlagTable_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("ON with blanks") << QByteArray(" ON ") << true;
        QTest::newRow("True") << QByteArray("True") << true;
        QTest::newRow("yes") << QByteArray("yes") << true;
        QTest::newRow("2") << QByteArray("2") << false;
        QTest::newRow("off") << QByteArray("off") << false;
        QTest::newRow("blank") << QByteArray("   ") << false;
    }

    // The variable is unset after the comparison so the next row and later tests start without it.
    void envFlagTable() {
        QFETCH(QByteArray, value);
        QFETCH(bool, on);
        if (value.isNull()) {
            qunsetenv("TESSAVAL_TEST_FLAG");
        } else {
            qputenv("TESSAVAL_TEST_FLAG", value);
        }
        QCOMPARE(envFlagEnabled("TESSAVAL_TEST_FLAG"), on);
        qunsetenv("TESSAVAL_TEST_FLAG");
    }

    // Scripts are compiled at their first call unless the environment says
    // otherwise.
    void scriptCompileThreshold() {
        // The caller's value is saved and put back so the test leaves the environment as it found
        // it; the second call shows that an existing value ("5") is kept.
        const QByteArray saved = qgetenv("QV4_JIT_CALL_THRESHOLD");
        qunsetenv("QV4_JIT_CALL_THRESHOLD");
        compileScriptsAtFirstCall();
        QCOMPARE(qgetenv("QV4_JIT_CALL_THRESHOLD"), QByteArray("0"));
        qputenv("QV4_JIT_CALL_THRESHOLD", "5");
        compileScriptsAtFirstCall();
        QCOMPARE(qgetenv("QV4_JIT_CALL_THRESHOLD"), QByteArray("5"));
        if (saved.isNull()) {
            qunsetenv("QV4_JIT_CALL_THRESHOLD");
        } else {
            qputenv("QV4_JIT_CALL_THRESHOLD", saved);
        }
    }

    // With logging off, each log still holds exactly the two lines written before the switch is
    // read.
    void startsQuietlyWithLoggingOff() {
        QByteArray output;
        QCOMPARE(run(QByteArray(), &output), 0);  // closing the window ends the program cleanly
        for (const QString& path : {appDirLog(), tempLog()}) {
            const QStringList lines = readLines(path);
            QCOMPARE(lines.size(), 2);
            QVERIFY(lines[0].endsWith(" [INFO] Crash handlers installed (v2)"));
            QVERIFY(lines[1].endsWith(" [INFO] --- Tessaval starting (pre-QFile) ---"));
        }
        QVERIFY(output.contains("published languageManager"));
        QVERIFY(output.contains("published appController"));
        QVERIFY(output.contains("published updates"));
    }

    void startsWithLogging() {
        QByteArray output;
        QCOMPARE(run(" ON ", &output), 0);
        for (const QString& path : {appDirLog(), tempLog()}) {
            const QStringList lines = readLines(path);
            QVERIFY2(lines.size() >= 9, qPrintable(lines.join('\n')));
            QVERIFY(lines[0].endsWith("Crash handlers installed (v2)"));
            QVERIFY(lines[2].endsWith(" [INFO] Starting Tessaval"));
            QVERIFY(lines[3].contains(" [INFO] appDir= \""));
            QVERIFY(lines[4].contains(" [INFO] cwd= \""));
            QVERIFY(lines[5].contains(" [INFO] log_appDir= \"" + appDirLog() + "\""));
            QVERIFY(lines[6].contains(" [INFO] log_temp= \"" + tempLog() + "\""));
            QVERIFY(lines[7].endsWith(" [INFO] QuickControlsStyle= \"Basic\""));
            bool loaded = false;
            for (const QString& line : lines) {
                loaded = loaded || line.endsWith(" [INFO] QML loaded. rootObjects= 1");
            }
            QVERIFY(loaded);
        }
        // A value of 2 is not a switch.
        QCOMPARE(run("2", &output), 0);
        // After the "2" run the temp log is back to only the two early lines, so logging stayed
        // off.
        QCOMPARE(readLines(tempLog()).size(), 2);
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
