/*
 * Starts the desktop application: sets its identity, decides from two environment flags whether
 * debug and info messages are kept, names a start-up log in the application directory and another
 * in the temporary directory, and installs crash handlers. With logging on, both files are opened
 * and a message handler sends Qt messages to them until the guard removes it on return. It then
 * publishes the language, controller and update services to a QML engine, wires language changes
 * to their retranslation, loads the root QML file and runs the event loop.
 */
#include "app/startup.h"

#include "app/app_controller.h"
#include "app/crash_handlers.h"
#include "app/diagnostic_log.h"
#include "app/language_manager.h"
#include "app/update_manager.h"
#include "core/kernel_path.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QStandardPaths>

namespace quendal_app {

namespace {

// Removes the message handler before the log files close: it is declared
// after them, so it goes first.
struct MessageHandlerGuard {
    // Set only once the handler is in place, so a run without logging leaves Qt's default handler
    // alone.
    bool installed = false;
    ~MessageHandlerGuard() {
        if (installed) {
            qInstallMessageHandler(nullptr);
        }
        // The list holds pointers to the two local QFile objects; it is emptied under the log
        // lock, after the handler is gone and before those files are destroyed.
        std::lock_guard lock(logMutex);
        openLogFiles.clear();
    }
};

// Stamps the text with milliseconds and writes it to both paths whether or not logging is on, so
// it works before any QFile is opened.
void appendStartLine(const QString& text) {
    const QString line =
        QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QStringLiteral(" ") + text;
    appendLineRaw(logPathAppDir, line);
    appendLineRaw(logPathTemp, line);
}

}  // namespace

// An unset variable gives an empty value and so false; " On " becomes "on" and counts.
bool envFlagEnabled(const char* name) {
    const QByteArray value = qgetenv(name).trimmed().toLower();
    return value == "1" || value == "true" || value == "yes" || value == "on";
}

void compileScriptsAtFirstCall() {
    if (!qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD")) {
        qputenv("QV4_JIT_CALL_THRESHOLD", "0");
    }
}

int runTessaval(int argc, char** argv) {
    compileScriptsAtFirstCall();
    // Chosen before the application object and any QML exist, so every control loads in this
    // style.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tessaval"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaval"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tessaval"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.4"));

    const bool quendalLogs = envFlagEnabled("QUENDAL_ENABLE_LOGS");
    const bool tessavalLogs = envFlagEnabled("TESSAVAL_ENABLE_LOGS");
    const bool logging = quendalLogs || tessavalLogs;
    if (!logging) {
        // Every category loses debug and info output; warnings and critical messages still pass.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n"));
    }

    const QString appDir = QCoreApplication::applicationDirPath();
    QString tempDir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (tempDir.isEmpty()) {
        // An empty temporary location falls back to the working directory.
        tempDir = QDir::currentPath();
    }
    QFile appDirLog(appDir + QDir::separator() + QStringLiteral("tessaval.log"));
    QFile tempLog(tempDir + QDir::separator() + QStringLiteral("tessaval.log"));
    MessageHandlerGuard handlerGuard;
    // Only the names are set here; neither file is open yet, and appendStartLine below writes
    // through these paths.
    setLogPaths(appDirLog.fileName(), tempLog.fileName());

    installCrashHandlers();
    appendStartLine(QStringLiteral("[INFO] Crash handlers installed (v2)"));
    appendStartLine(QStringLiteral("[INFO] --- Tessaval starting (pre-QFile) ---"));

    if (logging) {
        for (QFile* file : {&appDirLog, &tempLog}) {
            // A file that cannot be opened is skipped; the handler goes in only if at least one
            // opened.
            if (openLogFile(*file)) {
                openLogFiles.append(file);
            }
        }
        if (!openLogFiles.isEmpty()) {
            qInstallMessageHandler(logMessageHandler);
            handlerGuard.installed = true;
            qInfo() << "Starting Tessaval";
            qInfo() << "appDir=" << appDir;
            qInfo() << "cwd=" << QDir::currentPath();
            qInfo() << "log_appDir=" << logPathAppDir;
            qInfo() << "log_temp=" << logPathTemp;
            qInfo() << "QuickControlsStyle=" << QQuickStyle::name();
            qInfo() << "Solver kernels:" << quendal::kernel_path_name();
        }
    }
    QGuiApplication::setQuitOnLastWindowClosed(true);

    QQmlApplicationEngine engine;
    // The module's files import it by name from the resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    LanguageManager languageManager(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("languageManager"), &languageManager);
    AppController appController;
    engine.rootContext()->setContextProperty(QStringLiteral("appController"), &appController);
    UpdateManager updates;
    engine.rootContext()->setContextProperty(QStringLiteral("updates"), &updates);
    // Texts the two services made keep up with a change of language.
    QObject::connect(&languageManager, &LanguageManager::currentLanguageChanged, &appController,
                     &AppController::retranslate);
    QObject::connect(&languageManager, &LanguageManager::currentLanguageChanged, &updates,
                     &UpdateManager::retranslate);

    // Each QML warning goes out through the message handler, without added quotes.
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, [](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors) {
            qWarning().noquote() << error.toString();
        }
    });
    // Queued, so the exit is posted to the event loop instead of running inside load.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [](const QUrl&) {
            qCritical() << "QML object creation failed";
            QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);

    const QUrl url(QStringLiteral("qrc:/Tessaval/Main.qml"));
    engine.load(url);
    if (engine.rootObjects().isEmpty()) {
        qCritical() << "Failed to load QML:" << url;
        // Without a root object the event loop never starts.
        return -1;
    }
    qInfo() << "QML loaded. rootObjects=" << engine.rootObjects().size();
    return app.exec();
}

}  // namespace quendal_app
