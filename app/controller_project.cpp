// Saving and opening project files: the controller's state handed to the
// file's writer, and a file's contents taken over once its reader found all
// of them sound.
#include "app/app_controller.h"
#include "app/local_file_url.h"
#include "app/node_query_rows.h"
#include "app/project_file/file_bytes.h"
#include "app/project_file/project_file.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>

namespace quendal_app {

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("AppController", text);
}

}  // namespace

ProjectFileWork AppController::fileWork() const {
    ProjectFileWork work;
    work.threads = systemThreadCount_;
    return work;
}

QVariantList AppController::nodeLocksToVariantList(const NodeLockTable& locks) const {
    QVariantList rows;
    for (int n = 0; n < treeNodeCount(); ++n) {
        for (const QVariant& row : nodeLockRows(locks, n)) {
            const QVariantMap r = row.toMap();
            QVariantMap element{{"nodeIndex", n}, {"hand", r.value("hand")}};
            if (r.contains("actionProbs")) {
                element["actionProbs"] = r.value("actionProbs");
            } else {
                element["actionIndex"] = r.value("actionIndex");
                element["actionProb"] = r.value("actionProb");
            }
            rows.append(element);
        }
    }
    return rows;
}

void AppController::nodeLocksFromVariantList(const QVariantList& locks) {
    for (const QVariant& item : locks) {
        const QVariantMap m = item.toMap();
        const int n = m.contains("nodeIndex") ? m.value("nodeIndex").toInt() : -1;
        const QString hand = m.value("hand").toString();
        if (n < 0 || hand.isEmpty()) {
            continue;
        }
        if (m.contains("actionProbs")) {
            const QVariantList probs = m.value("actionProbs").toList();
            if (!probs.isEmpty()) {
                setNodeLockProbs(n, hand, probs);
            }
            continue;
        }
        const int action = m.contains("actionIndex") ? m.value("actionIndex").toInt() : -1;
        const double prob = m.contains("actionProb") ? m.value("actionProb").toDouble() : 1.0;
        if (action >= 0) {
            setNodeLock(n, hand, action, prob);
        }
    }
}

bool AppController::saveProject(const QUrl& fileUrl, const QVariantMap& projectState) const {
    lastSaveError_.clear();
    lastSaveLeftOutLockEdits_ = false;
    QString error;
    const std::optional<QString> localPath = localFilePath(fileUrl, &error);
    if (!localPath) {
        if (!localPathOf(fileUrl)) {
            qWarning().noquote() << "saveProject: invalid/non-local URL:" << fileUrl.toString();
        }
        lastSaveError_ = error;
        return false;
    }
    const QString& path = *localPath;
    const bool hasResults = resultIterations_ > 0 || treeNodeCount() > 0 || !rootActions_.isEmpty();
    // The root's results, which the live solve may not have given yet; an
    // opened file's are written as the file keeps them.
    if (hasResults && treeNodeCount() > 0 && !resultsFromFile_) {
        nodeHandStrategy(0);
        nodeHandCombos(0);
        nodeHandBuckets(0);
        nodeActionStats(0);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        lastSaveError_ = fileErrorReason(path, file);
        qWarning().noquote() << "saveProject: failed to open:" << path << lastSaveError_;
        return false;
    }
    ProjectFileContents contents;
    contents.project = projectState;
    contents.hasResults = hasResults;
    if (hasResults) {
        contents.summary = resultsSummary_;
        contents.startingPot = resultStartingPot_;
        contents.iterations = resultIterations_;
        contents.exploitability = resultExploitability_;
        contents.evOop = resultEvOop_;
        contents.evIp = resultEvIp_;
        contents.rootActions = rootActions_;
        contents.records = nodeRecords_;
        contents.stored = stored_;
        contents.handStrategy = handStrategyByNode_;
        contents.actionStats = actionStatsByNode_;
        contents.handCombos = handCombosByNode_;
        contents.handBuckets = handBucketsByNode_;
        contents.seatOop = seatHandCombosOopByNode_;
        contents.seatIp = seatHandCombosIpByNode_;
        // Those the caches' budget let go and that are not kept as text are
        // made again by the held solve as they are written. An opened file's
        // are all kept as text.
        if (!resultsFromFile_) {
            for (std::size_t k = 0; k < studied_.size(); ++k) {
                contents.studied[k] = studied_[k].values();
                std::sort(contents.studied[k].begin(), contents.studied[k].end());
            }
            contents.makeEntry = [this, records = nodeRecords_](NodeCache cache, int node) {
                return savedNodeEntry(session_, records.get(), cache, node);
            };
        }
    }
    // The locks the solution was solved with; later edits are not its own.
    contents.locks = nodeLocksToVariantList(solvedNodeLocks_);
    contents.lastUiCfg = lastSolveConfig_;
    QString reason;
    std::array<QHash<int, StoredEntry>, kSavedNodeCaches> written;
    if (!writeProjectFile(file, contents, fileWork(), reason, &written)) {
        lastSaveError_ = reason.isEmpty() ? fileErrorReason(path, file) : reason;
        file.cancelWriting();
        qWarning().noquote() << "saveProject: write failed:" << path << lastSaveError_;
        return false;
    }
    // An opened file's entries are read, once it is saved, where they lie in
    // the file written, whatever its name and whatever becomes of the opened
    // one. Without a descriptor for the file written, they are still read
    // from the bytes opened, which the opened file's descriptor keeps.
    std::shared_ptr<StoredTextInFile> savedText;
    if (resultsFromFile_) {
        savedText = StoredTextInFile::open(file.handle());
    }
    if (!file.commit()) {
        lastSaveError_ = fileErrorReason(path, file);
        qWarning().noquote() << "saveProject: commit failed:" << path << lastSaveError_;
        return false;
    }
    if (savedText) {
        stored_.entries = written;
        stored_.text = std::move(savedText);
    }
    lastSaveLeftOutLockEdits_ = hasUnsolvedLockEdits();
    qInfo().noquote() << "Saved project:" << path;
    return true;
}

QVariantMap AppController::loadProject(const QUrl& fileUrl) {
    QVariantMap result{
        {"ok", false}, {"error", QString()}, {"project", QVariantMap()}, {"hasResults", false}};
    QString error;
    const std::optional<QString> localPath = localFilePath(fileUrl, &error);
    if (!localPath) {
        result["error"] = error;
        return result;
    }
    const QString& path = *localPath;
    QFile file(path);
    // A pipe or a device would block the reader: regular files only.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        result["error"] = translated(QT_TRANSLATE_NOOP("AppController", "Failed to open file: %1"))
                              .arg(QStringLiteral("Not a regular file"));
        return result;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result["error"] = translated(QT_TRANSLATE_NOOP("AppController", "Failed to open file: %1"))
                              .arg(fileErrorReason(path, file));
        return result;
    }
    ProjectFileContents loaded;
    QString problem;
    // The file as it was read; a change while it is read fails the open.
    const std::optional<FileIdentity> identity = FileIdentity::of(file.handle());
    {
        // Its bytes are had in full where the file cannot be mapped: that,
        // too, can run out of memory.
        std::optional<FileBytes> bytes;
        try {
            bytes.emplace(file);
            problem = readProjectFile(bytes->bytes(), loaded, fileWork());
        } catch (const std::bad_alloc&) {
            // What was read so far goes; the program and its project stay.
            loaded = ProjectFileContents();
            problem = translated(QT_TRANSLATE_NOOP("AppController", "Failed to open file: %1"))
                          .arg(QString::fromLocal8Bit(std::strerror(ENOMEM)));
        }
        if ((bytes && bytes->shrank()) || !identity ||
            FileIdentity::of(file.handle()) != identity) {
            problem = translated(QT_TRANSLATE_NOOP("AppController", "Failed to open file: %1"))
                          .arg(QStringLiteral("The file changed while it was read"));
        }
    }
    // The node caches' entries are read from the bytes opened, through a
    // descriptor of their own, whatever becomes of the file's name.
    std::shared_ptr<StoredTextInFile> text;
    if (problem.isEmpty() && !(text = StoredTextInFile::open(file.handle()))) {
        problem = translated(QT_TRANSLATE_NOOP("AppController", "Failed to open file: %1"))
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    file.close();
    if (!problem.isEmpty()) {
        result["error"] = problem;  // nothing of the current state has changed
        return result;
    }

    // A running solve is stopped and its reports belong to an older epoch.
    session_.cancel();
    session_.reset();
    ++epoch_;
    clearResultLists();
    nodeLocks_.clear();
    clearNodeCaches();
    result["project"] = loaded.project;
    result["hasResults"] = loaded.hasResults;
    if (loaded.hasResults) {
        resultsSummary_ = loaded.summary;
        resultStartingPot_ = loaded.startingPot;
        resultIterations_ = loaded.iterations;
        resultExploitability_ = loaded.exploitability;
        resultEvOop_ = loaded.evOop;
        resultEvIp_ = loaded.evIp;
        rootActions_ = loaded.rootActions;
        nodeRecords_ = loaded.records;
    }
    // The node caches' entries are made from the file when a page asks.
    stored_ = std::move(loaded.stored);
    stored_.text = std::move(text);
    nodeLocksFromVariantList(loaded.locks);
    solvedNodeLocks_ = nodeLocks_;
    lastSolveConfig_ = loaded.lastUiCfg;
    forgetFileResults();
    resultsFromFile_ = treeNodeCount() > 0;
    if (resultsFromFile_) {
        fileRootCombos_ = stored_.value(NodeCache::HandCombos, 0).toList();
        fileRootStats_ = stored_.value(NodeCache::ActionStats, 0).toList();
    }
    setRunning(false);
    if (dropPendingStart()) {
        emit startPendingChanged();
    }
    setProgress(0.0);
    setStatus(TranslatableText(
        "AppController",
        QT_TRANSLATE_NOOP("AppController", "Loaded project (%1 strategy nodes, %2 combo nodes)"),
        {TranslatableText::plain(QString::number(
             stored_.entries[static_cast<std::size_t>(NodeCache::HandStrategy)].size())),
         TranslatableText::plain(QString::number(
             stored_.entries[static_cast<std::size_t>(NodeCache::HandCombos)].size()))}));
    emit resultsChanged();
    result["ok"] = true;
    qInfo().noquote() << "Loaded project:" << path << "hasResults=" << loaded.hasResults;
    return result;
}

}  // namespace quendal_app
