// The one object through which the interface reaches the engine: solve
// control and results, node queries, node locks, project files, text files,
// statistics and the machine's figures. Everything runs on the GUI thread;
// long work runs elsewhere and is handed back by queued calls.
#pragma once

#include "app/delivery_gate.h"
#include "app/memory_estimator.h"
#include "app/newest_first_pool.h"
#include "app/node_cache_budget.h"
#include "app/node_lock_table.h"
#include "app/node_records.h"
#include "app/node_results_ahead.h"
#include "app/project_file/project_file.h"
#include "app/system_figures.h"
#include "app/translatable_text.h"
#include "session/solve_session.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace quendal_app {

class ProgressMailbox;

class AppController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString appDir READ appDir CONSTANT)
    Q_PROPERTY(bool useTbb READ useTbb CONSTANT)
    Q_PROPERTY(int systemThreadCount READ systemThreadCount CONSTANT)
    Q_PROPERTY(QString systemMemoryText READ systemMemoryText CONSTANT)
    Q_PROPERTY(
        QString systemAvailableMemoryText READ systemAvailableMemoryText NOTIFY systemMemoryChanged)
    Q_PROPERTY(qulonglong systemMemoryBytes READ systemMemoryBytes CONSTANT)
    Q_PROPERTY(qulonglong systemAvailableMemoryBytes READ systemAvailableMemoryBytes NOTIFY
                   systemMemoryChanged)
    Q_PROPERTY(QString effectiveAvailableMemoryText READ effectiveAvailableMemoryText NOTIFY
                   systemMemoryChanged)
    Q_PROPERTY(qulonglong effectiveAvailableMemoryBytes READ effectiveAvailableMemoryBytes NOTIFY
                   systemMemoryChanged)
    Q_PROPERTY(QString solveRequiredMemoryText READ solveRequiredMemoryText NOTIFY
                   solveRequiredMemoryChanged)
    Q_PROPERTY(qulonglong solveRequiredMemoryBytes READ solveRequiredMemoryBytes NOTIFY
                   solveRequiredMemoryChanged)
    // The spot of the newest estimate request is being counted: no figure of
    // it is known yet (and none of another spot is shown).
    Q_PROPERTY(bool solveRequiredMemoryCounting READ solveRequiredMemoryCounting NOTIFY
                   solveRequiredMemoryCountingChanged)
    // The spot of the answered estimate has lines too long for a solve, as
    // its count judged them on the build's budget: {"street", "limit",
    // "message"} as spotTextErrors' "betting_line"; empty otherwise.
    Q_PROPERTY(QVariantMap solveRequiredLineRefusal READ solveRequiredLineRefusal NOTIFY
                   solveRequiredMemoryChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    // A start waits for the memory estimate of its spot, which is being
    // counted; it then starts or is refused. A cancel drops it.
    Q_PROPERTY(bool startPending READ startPending NOTIFY startPendingChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(QString resultsSummary READ resultsSummary NOTIFY resultsChanged)
    Q_PROPERTY(double resultStartingPot READ resultStartingPot NOTIFY resultsChanged)
    Q_PROPERTY(int resultIterations READ resultIterations NOTIFY resultsChanged)
    Q_PROPERTY(double resultExploitability READ resultExploitability NOTIFY resultsChanged)
    Q_PROPERTY(double resultEvOop READ resultEvOop NOTIFY resultsChanged)
    Q_PROPERTY(double resultEvIp READ resultEvIp NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList rootActions READ rootActions NOTIFY resultsChanged)
    // What the held result gives back when a solve starts: the memory its
    // solve really took, and what the node caches hold.
    Q_PROPERTY(qulonglong resultsReclaimableMemoryBytes READ resultsReclaimableMemoryBytes NOTIFY
                   systemMemoryChanged)
    // Why the spot of the published estimate does not fit, as a start would
    // say it; empty when it fits or when either figure is unknown.
    Q_PROPERTY(QString memoryShortfallText READ memoryShortfallText NOTIFY memoryShortfallChanged)
    Q_PROPERTY(bool developerMode READ developerMode CONSTANT)
    // The results shown are a project file's: no solve of them is held, and
    // only the nodes the file keeps can be shown.
    Q_PROPERTY(bool resultsFromFile READ resultsFromFile NOTIFY resultsChanged)
    // After a re-solve of an opened file's spot: "same" when the solve's root
    // agrees with the root the file kept, "differs" when it does not; else
    // empty.
    Q_PROPERTY(QString fileSolutionCheck READ fileSolutionCheck NOTIFY resultsChanged)
    // The solve map of the spot the results belong to, and of the solve
    // running: the last start's map, or an opened file's stored settings;
    // empty when there is none.
    Q_PROPERTY(QVariantMap lastSolveConfig READ lastSolveConfig NOTIFY resultsChanged)

public:
    explicit AppController(QObject* parent = nullptr);
    AppController(ControllerEnvironment environment, QObject* parent = nullptr);
    ~AppController() override;

    QString appDir() const;
    bool useTbb() const { return false; }
    int systemThreadCount() const { return systemThreadCount_; }
    QString systemMemoryText() const { return systemMemoryText_; }
    QString systemAvailableMemoryText() const { return systemAvailableMemoryText_; }
    qulonglong systemMemoryBytes() const { return systemMemoryBytes_; }
    qulonglong systemAvailableMemoryBytes() const { return systemAvailableMemoryBytes_; }
    QString effectiveAvailableMemoryText() const { return effectiveAvailableMemoryText_; }
    qulonglong effectiveAvailableMemoryBytes() const;
    QString solveRequiredMemoryText() const { return solveRequiredMemoryText_; }
    qulonglong solveRequiredMemoryBytes() const { return solveRequiredMemoryBytes_; }
    bool solveRequiredMemoryCounting() const { return requiredMemoryCounting_; }
    QVariantMap solveRequiredLineRefusal() const;
    bool running() const { return running_; }
    bool startPending() const { return pendingStart_.has_value(); }
    double progress() const { return progress_; }
    QString statusText() const { return statusText_; }
    QString resultsSummary() const { return resultsSummary_; }
    double resultStartingPot() const { return resultStartingPot_; }
    int resultIterations() const { return resultIterations_; }
    double resultExploitability() const { return resultExploitability_; }
    double resultEvOop() const { return resultEvOop_; }
    double resultEvIp() const { return resultEvIp_; }
    QVariantList rootActions() const { return rootActions_; }
    qulonglong resultsReclaimableMemoryBytes() const;
    QString memoryShortfallText() const { return memoryShortfallText_; }
    bool developerMode() const { return developerMode_; }
    bool resultsFromFile() const { return resultsFromFile_; }
    QString fileSolutionCheck() const { return fileSolutionCheck_; }
    QVariantMap lastSolveConfig() const { return lastSolveConfig_; }

    // Solve control.
    Q_INVOKABLE void startSolve();
    Q_INVOKABLE void startSolveWithConfig(const QVariantMap& cfg);
    Q_INVOKABLE void reSolveWithNodeLocks();
    Q_INVOKABLE void cancelSolve();
    Q_INVOKABLE void clearResults();
    Q_INVOKABLE void requestSolveMemoryEstimate(const QVariantMap& cfg);
    // Drops the figure (and any answer still on its way): the spot it was
    // for is no longer described.
    Q_INVOKABLE void clearSolveMemoryEstimate();
    // The engine's message for each text of the solve map it would refuse,
    // under the text's key; empty when it reads them all.
    Q_INVOKABLE QVariantMap spotTextErrors(const QVariantMap& cfg) const;

    // Statistics.
    Q_INVOKABLE QVariantList solveActivityGridLastYear() const;
    Q_INVOKABLE QVariantList solveActivityGridLastSixMonths() const;
    Q_INVOKABLE int solvesToday() const;
    Q_INVOKABLE QString firstSolveDateIso() const;
    Q_INVOKABLE QVariantList solveHistoryDaily() const;
    Q_INVOKABLE void recordPlayVsSolutionHand(bool isMistake, double evLoss);
    Q_INVOKABLE QVariantMap playVsSolutionStats() const;
    Q_INVOKABLE void clearPlayVsSolutionStats();

    // Files, resources and notices.
    Q_INVOKABLE void openLicensesFolder() const;
    Q_INVOKABLE void openThirdPartyNotices() const;
    Q_INVOKABLE QString readTextResource(const QString& path) const;
    Q_INVOKABLE bool saveProject(const QUrl& fileUrl, const QVariantMap& projectState) const;
    // Why the last saveProject returned false (the system's reason), else empty.
    Q_INVOKABLE QString lastSaveError() const { return lastSaveError_; }
    // The last saveProject left lock edits out: ones made since the result
    // was solved, which the file does not keep.
    Q_INVOKABLE bool lastSaveLeftOutLockEdits() const { return lastSaveLeftOutLockEdits_; }
    Q_INVOKABLE QVariantMap loadProject(const QUrl& fileUrl);
    Q_INVOKABLE QVariantMap saveTextFile(const QUrl& fileUrl, const QString& text) const;
    Q_INVOKABLE QVariantMap readTextFile(const QUrl& fileUrl) const;
    // What lies at a location a file dialog chose: "ok" (it names a local
    // path), "url" (as a file: URL), "folderUrl" (its folder), "path",
    // "name", "exists", "isDir".
    Q_INVOKABLE QVariantMap localFileStatus(const QUrl& fileUrl) const;

    // Node locks.
    Q_INVOKABLE void setNodeLock(int nodeIndex, const QString& handLabel169, int actionIndex,
                                 double actionProb);
    Q_INVOKABLE void setNodeLockProbs(int nodeIndex, const QString& handLabel169,
                                      const QVariantList& actionProbs);
    Q_INVOKABLE void clearNodeLocks(int nodeIndex);
    Q_INVOKABLE QVariantList nodeLocks(int nodeIndex) const;

    // Results and node queries.
    Q_INVOKABLE int treeNodeCount() const;
    // The node's results can be shown: a solve of them is held, or the
    // opened file keeps every query of the node (a decision node's strategy,
    // statistics, combos and buckets). False outside the tree.
    Q_INVOKABLE bool nodeResultsHeld(int nodeIndex) const;
    // The opened file keeps the node's results, but they can no longer be
    // read from it: its bytes changed since it was opened.
    Q_INVOKABLE bool nodeResultsUnavailable(int nodeIndex) const;
    Q_INVOKABLE QVariantMap nodeMeta(int nodeIndex) const;
    Q_INVOKABLE QVariantList nodeActions(int nodeIndex) const;
    Q_INVOKABLE QVariantList nodeActionStats(int nodeIndex) const;
    Q_INVOKABLE QVariantList nodePocketActionEvs(int nodeIndex, const QString& player,
                                                 const QString& c1, const QString& c2) const;
    Q_INVOKABLE QVariantMap showdownWinner(const QString& boardText, const QString& oopText,
                                           const QString& ipText) const;
    Q_INVOKABLE QVariantMap nodeHandStrategy(int nodeIndex) const;
    Q_INVOKABLE QVariantMap nodeHandStrategyReach169(int nodeIndex,
                                                     const QString& bucketName) const;
    Q_INVOKABLE QVariantList nodeHandCombos(int nodeIndex) const;
    Q_INVOKABLE QVariantList nodeSeatHandCombos(int nodeIndex, const QString& player) const;
    Q_INVOKABLE QVariantList nodeHandBuckets(int nodeIndex) const;
    // The user is about to go to this node (the pointer rests on the card
    // that deals it): its action statistics and combos are computed on the
    // background thread before anything queued, unless held already.
    Q_INVOKABLE void computeNodeAhead(int nodeIndex) const;
    // At a node of the held solve that deals a card: {"ok": true, "classes":
    // {card text: position of the deal action it is dealt as}}, one entry per
    // card neither on the board nor dealt on the way. {"ok": false} anywhere
    // else, or with no solve held.
    Q_INVOKABLE QVariantMap nodeChanceCardClasses(int nodeIndex) const;
    Q_INVOKABLE QVariantMap nodeHandDistributions169(int nodeIndex);

    // "—" for 0, else "%1 GB": one decimal below 10, none from 10 up (below a
    // tenth of a gigabyte in whole megabytes); with `more` decimals past those.
    static QString formatGigabytes(std::uint64_t bytes, int more = 0);
    // Two figures shown side by side, each as formatGigabytes writes it, with
    // as many more decimals as it takes for different counts to read apart,
    // up to `mostMore`.
    static std::pair<QString, QString> formatGigabytesApart(std::uint64_t a, std::uint64_t b,
                                                            int mostMore = 10);
    // The status of a start refused because `need` is not below the
    // `available` bytes (both known).
    static TranslatableText notEnoughMemoryStatus(MemoryFigure need, std::uint64_t available);
    // What a start asks to be free for a spot whose estimate is `estimate`:
    // the estimate, and a margin for what it cannot count (the allocator,
    // thread stacks, the program's other memory).
    static std::uint64_t withMemoryMargin(std::uint64_t estimate);
    // A count's figure as a start weighs it: with the margin.
    static MemoryFigure withMemoryMargin(MemoryFigure counted);
    // A need with `counted` bytes more that its estimate did not hold, and
    // their share of the margin.
    static std::uint64_t withMoreCounted(std::uint64_t need, std::uint64_t counted);
    // The variable trimmed and lower-cased is "1", "true", "yes" or "on";
    // `present` tells whether it is set to a non-empty value.
    static bool envFlag(const char* name, bool& present);
    // The developer-mode variables in order; the first one present decides.
    static bool developerModeFromEnvironment();

    // Adds one finished solve to today's activity.
    void recordSolveActivity(int iterations, double exploitability, qint64 runtimeMs);

    // The kept per-node results, for the project file and for tests.
    std::shared_ptr<const NodeRecords> nodeRecords() const { return nodeRecords_; }
    const SolveSession& session() const { return session_; }
    const NodeResultsAhead& resultsAhead() const { return *ahead_; }
    // What the per-node query caches may hold, the results computed ahead
    // included: these take at most an eighth of it.
    static constexpr std::uint64_t kNodeCacheBudgetBytes = 64ull << 20;
    static constexpr std::uint64_t kResultsAheadBytes = kNodeCacheBudgetBytes / 8;
    // What the per-node query caches and the results computed ahead count,
    // for tests and measurements.
    std::uint64_t nodeCachesBytes() const;

signals:
    void runningChanged();
    void progressChanged();
    void statusTextChanged();
    void resultsChanged();
    void handDistributions169Ready(int nodeIndex);
    void solveStatsChanged();
    void playVsSolutionStatsChanged();
    void systemMemoryChanged();
    void solveRequiredMemoryChanged();
    void solveRequiredMemoryCountingChanged();
    void memoryShortfallChanged();
    void startPendingChanged();

public slots:
    // Builds the controller's own texts again in the interface language.
    void retranslate();
    void refreshAvailableMemory();

private:
    // Every status goes through here; the text is kept so that it can be
    // built again in another language.
    void setStatus(const TranslatableText& status);
    void setStatusText(const QString& text);
    // The need of the spot and the memory available for it, written apart;
    // each signal goes when its figure or its text changed.
    void refreshMemoryTexts(bool requiredChanged, bool availableChanged);
    void setRunning(bool running);
    void setProgress(double progress);
    QDate today() const;
    QVariantList activityGrid(int span) const;

    // Applies one report of the solve of `epoch` on the GUI thread; `records`
    // are the per-node results of an ok final report, built on the worker,
    // and `rootResults` the root's action statistics and combos, computed
    // there too so that the page's first questions cost the GUI thread
    // nothing (null when they could not be had); `mailbox` is the solve's
    // mailbox, asked at the end whether anything of the solve is still on its
    // way (null when a later report is known to follow).
    void onSolveProgress(std::uint64_t epoch, const SolveProgress& report,
                         std::shared_ptr<const NodeRecords> records,
                         std::shared_ptr<const NodeStatsAndCombos> rootResults,
                         const ProgressMailbox* mailbox);
    SolveSession::ProgressCallback solveProgressCallback(std::uint64_t epoch);
    void clearResultLists();
    void clearNodeCaches();
    // The node-lock seeding of the first setNodeLock on a node.
    void seedNodeLocksFromStrategy(int nodeIndex);
    // The number of actions a lock at the node holds: 0 unless a decision.
    int nodeActionCount(int nodeIndex) const;
    // Locks of the held result were edited since it was solved.
    bool hasUnsolvedLockEdits() const;
    // Project file parts.
    QVariantList nodeLocksToVariantList(const NodeLockTable& locks) const;
    // How project files are read and written here: on every core.
    ProjectFileWork fileWork() const;
    void nodeLocksFromVariantList(const QVariantList& locks);
    // `result` is empty when the computation failed.
    void onDistributionsFinished(int nodeIndex, std::uint64_t cacheEpoch,
                                 const std::optional<QVariantMap>& result);
    void deliverSolveMemoryEstimate(std::uint64_t generation, MemoryFigure figure);
    // The answer of the count of a waiting start's own spot.
    void deliverStartCount(std::uint64_t generation, MemoryFigure figure);
    void setRequiredMemoryCounting(bool counting);
    // The rest of a start whose map passed its checks: the memory check (and
    // the lines' when `linesUndecided`), then the solve. `answered` is the
    // count that just came for its spot; without one, a start whose figure
    // is not known waits for it. A start waits, too, while a solve let go
    // still winds down, and is judged once it has ended.
    void startChecked(const QVariantMap& cfg, SolveConfig config, bool reSolve, bool linesUndecided,
                      std::optional<MemoryFigure> answered);
    // The waiting start goes on now with the count `answered` (none: it is
    // counted again unless known); startPendingChanged follows it when it
    // no longer waits.
    void resumePendingStart(std::optional<MemoryFigure> answered);
    // The start waits, as `start` says, from its first frame.
    struct PendingStart;
    void waitToStart(PendingStart start);
    // The waiting start's spot is counted for it alone.
    void countForPendingStart();
    // What a start may take: the free memory and what the held result gives
    // back; 0 when the free memory is unknown.
    std::uint64_t startAvailableBytes() const;
    // Drops the waiting start, and its own count; false when none waits.
    // startPendingChanged is the caller's to send.
    bool dropPendingStart();
    // What a solve of the configuration needs, for the check before it
    // starts, when that is known without a count: the published estimate
    // when it is this spot's and decides; nothing when free memory is
    // unknown and the lines are judged. Else none.
    std::optional<MemoryFigure> knownNeed(const SolveConfig& config, std::uint64_t availableBytes,
                                          bool linesUndecided) const;
    // The need of a solve of `config` with the node locks held: what the
    // solve takes for them added to `need` (an unknown need stays unknown).
    MemoryFigure withNodeLockMemory(MemoryFigure need, const SolveConfig& config) const;

    ControllerEnvironment environment_;
    bool running_ = false;
    double progress_ = 0.0;
    QString statusText_;
    TranslatableText status_;
    QString resultsSummary_;
    double resultStartingPot_ = 0.0;
    int resultIterations_ = 0;
    double resultExploitability_ = 0.0;
    double resultEvOop_ = 0.0;
    double resultEvIp_ = 0.0;
    QVariantList rootActions_;
    std::shared_ptr<const NodeRecords> nodeRecords_;
    QVariantMap lastSolveConfig_;
    mutable QString lastSaveError_;
    mutable bool lastSaveLeftOutLockEdits_ = false;
    NodeLockTable nodeLocks_;
    // The locks the held result was solved with (or opened with).
    NodeLockTable solvedNodeLocks_;
    // Every accepted start, clear and load begins an epoch; reports of an
    // older one change nothing the user sees.
    std::uint64_t epoch_ = 0;
    std::uint64_t sessionEpoch_ = 0;  // the epoch of the solve last started in the session
    SolveSession session_;
    int systemThreadCount_ = 1;
    QString systemMemoryText_;
    QString systemAvailableMemoryText_;
    std::uint64_t systemMemoryBytes_ = 0;
    std::uint64_t systemAvailableMemoryBytes_ = 0;
    QTimer memoryTimer_;
    QString solveRequiredMemoryText_;
    QString effectiveAvailableMemoryText_;
    std::uint64_t solveRequiredMemoryBytes_ = 0;
    bool solveRequiredAtLeast_ = false;
    SolveConfig requestedEstimateConfig_;  // of the newest estimate request
    bool estimateOnItsWay_ = false;        // the newest request is not answered yet
    bool requiredMemoryCounting_ = false;
    // A start waiting for the count of its spot (the newest estimate
    // request's, which is for its spot, or its own), or for the end of a
    // solve let go that still winds down, with the count it had then.
    struct PendingStart {
        enum class Waits { PageFigure, OwnCount, LetGoSolve };
        QVariantMap cfg;
        SolveConfig config;
        bool reSolve = false;
        bool linesUndecided = false;
        Waits waits = Waits::PageFigure;
        std::optional<MemoryFigure> answered;
    };
    std::optional<PendingStart> pendingStart_;
    std::uint64_t startCountGeneration_ = 0;  // of the newest count of a start's own spot
    // The spot of a known published answer: a figure, or lines refused.
    std::optional<SolveConfig> estimatedConfig_;
    std::optional<int> estimatedLineStreet_;  // the street its count refused the lines for
    // What the held solve's memory gives back: the resident size it added
    // from its start to its result, at most its need.
    std::uint64_t heldSolveGiveBack_ = 0;
    std::uint64_t runningSolveEstimate_ = 0;
    // The resident size and what the process had allocated when the held
    // (or running) solve started, the last result let go; nothing with none.
    std::optional<std::uint64_t> residentAtStart_;
    std::optional<std::uint64_t> allocatedAtStart_;
    // What the held result gives back, as measured once after what it holds
    // last changed; nothing until it is measured again.
    mutable std::optional<std::uint64_t> giveBack_;
    void heldMemoryChanged() const { giveBack_.reset(); }
    QString memoryShortfallText_;
    std::uint64_t publishedEffectiveAvailable_ = 0;
    std::atomic<std::uint64_t> estimateGeneration_{0};
    std::optional<std::chrono::steady_clock::time_point> solveStartTime_;
    mutable QString firstSolveDate_;
    bool resultsFromFile_ = false;
    // The root's hand rows and statistics as the opened file keeps them, for
    // the comparison with a re-solve of its spot.
    QVariantList fileRootCombos_;
    QVariantList fileRootStats_;
    bool reSolveRequested_ = false;      // within reSolveWithNodeLocks
    bool checkRootAgainstFile_ = false;  // the solve running re-solves the opened file's spot
    QString fileSolutionCheck_;
    // Forgets everything about an opened file's results.
    void forgetFileResults();
    bool developerMode_ = false;
    std::shared_ptr<DeliveryGate> gate_;
    std::unique_ptr<MemoryEstimator> estimator_;
    std::unique_ptr<MemoryEstimator> startEstimator_;
    // Where the set-up page's estimate stops counting: past the machine's memory.
    std::uint64_t estimateLimit_ = 0;

    // The session's action statistics and combos of a node, computed
    // together by the first query that needs either; null when the session
    // has neither for the node.
    std::shared_ptr<const NodeStatsAndCombos> nodeStatsAndCombos(int nodeIndex) const;
    // Drops the node's shared results once the caches hold what they give.
    void releaseNodeStatsAndCombos(int nodeIndex) const;
    // Queues the decision nodes one action below a decision node, not yet
    // asked for, to be computed ahead: the user's next click is among them.
    void computeChildrenAhead(int nodeIndex) const;
    // A decision node of the held solve whose statistics and combos are not
    // held or computed already.
    bool worthComputingAhead(int nodeIndex) const;

    // Per-node query caches, within a budget: past it the least recently
    // used nodes' entries go, to be made again when asked (an opened file's
    // own from their text in it).
    mutable NodeCacheBudget cacheBudget_{kNodeCacheBudgetBytes - kResultsAheadBytes};
    // The entries of the caches a file keeps that are kept as text outside
    // memory: an opened file's own, read where they lie in it; or, during a
    // study, those the budget let go, set aside in a file of the program's
    // own (`aside_`) so that a save copies them.
    mutable StoredEntries stored_;
    mutable std::shared_ptr<StoredTextAside> aside_;
    // Makes the node's entry of a cache a file keeps from its stored text
    // and holds it in the cache; false when there is none, or it can no
    // longer be read as it was stored.
    bool restoreStoredEntry(NodeCache cache, int nodeIndex) const;
    bool nodeCacheHolds(NodeCache cache, int nodeIndex) const;
    // The cache of rows by node of `cache` (statistics, combos, buckets, a
    // seat's combos); null for the others.
    QHash<int, QVariantList>* rowCache(NodeCache cache) const;
    // Keeps the text of an entry the budget lets go aside, unless it is
    // kept as text already.
    void setAside(NodeCache cache, int nodeIndex, const QVariant& value) const;
    // Counts an entry just stored for the node, in place of what it counted
    // before, and drops what is over budget.
    void cacheStored(int nodeIndex, const NodeCacheEntry& entry, std::uint64_t bytes) const;
    void cacheUsed(int nodeIndex) const { cacheBudget_.touch(nodeIndex); }
    void dropNodeCacheEntry(int nodeIndex, const NodeCacheEntry& entry) const;
    // The key of a node's strategy by bucket (the bucket trimmed and lower-cased).
    static QString reachKey(int nodeIndex, const QString& bucket);
    void keepStatsAndCombos(int nodeIndex, std::shared_ptr<const NodeStatsAndCombos> results) const;
    // The nodes each of the caches a project file keeps has held since the
    // result arrived, also those the budget dropped since: a save writes
    // them all.
    mutable std::array<QSet<int>, kSavedNodeCaches> studied_;
    mutable QHash<int, QVariantMap> handStrategyByNode_;
    mutable QHash<QString, QVariantMap> reach169ByKey_;
    mutable QHash<int, QVariantList> actionStatsByNode_;
    mutable QHash<int, QVariantList> handCombosByNode_;
    mutable QHash<int, QVariantList> handBucketsByNode_;
    mutable QHash<int, QVariantList> seatHandCombosOopByNode_;
    mutable QHash<int, QVariantList> seatHandCombosIpByNode_;
    // Shared results not yet turned into both maps (statistics and combo rows).
    mutable QHash<int, std::shared_ptr<const NodeStatsAndCombos>> statsAndCombosByNode_;
    mutable QHash<int, QVariantMap> distributionsByNode_;
    QSet<int> pendingDistributions_;
    // Nodes whose computation failed, until they are asked again (once to
    // hear so, then to try again).
    QSet<int> failedDistributions_;
    // Distributions started before the caches were last cleared store nothing.
    std::uint64_t cacheEpoch_ = 0;
    // Where the distributions are computed, the node asked last first; made
    // after the session, whose queries it runs, and stopped before it.
    std::unique_ptr<NewestFirstPool> distributionsPool_;
    // Statistics and combos of the nodes a click may reach next; made after
    // the session, whose queries it runs, and stopped before it.
    std::unique_ptr<NodeResultsAhead> ahead_;
};

}  // namespace quendal_app
