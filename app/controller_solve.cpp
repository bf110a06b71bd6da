// Solve control, progress and result delivery, and memory-estimate requests.
#include "app/app_controller.h"
#include "app/process_memory.h"
#include "app/progress_mailbox.h"
#include "app/same_solution.h"
#include "app/solve_config_map.h"
#include "core/action_plan.h"
#include "session/memory_estimate.h"

#include <QCoreApplication>
#include <QDebug>

namespace quendal_app {

namespace {

// The status of a start refused for `problem`.
TranslatableText refusalStatus(const SolveMapProblem& problem) {
    using Kind = SolveMapProblem::Kind;
    const auto text = [](const char* source, const QString& arg = {}) {
        return arg.isEmpty()
                   ? TranslatableText("AppController", source)
                   : TranslatableText("AppController", source, {TranslatableText::plain(arg)});
    };
    switch (problem.kind) {
        case Kind::Board:
            return text(QT_TRANSLATE_NOOP("AppController", "Not ready: enter a valid board first"));
        case Kind::Street:
            return text(QT_TRANSLATE_NOOP(
                "AppController", "Not ready: the starting street is not the street of the board"));
        case Kind::Range:
            return text(QT_TRANSLATE_NOOP("AppController",
                                          "Not ready: select at least one hand in both ranges"));
        case Kind::DeadRange:
            return text(QT_TRANSLATE_NOOP("AppController",
                                          "Not ready: the %1 range holds no hand on this board"),
                        problem.seat);
        case Kind::SizingMissing:
            return text(
                QT_TRANSLATE_NOOP("AppController", "Not ready: fill out both OOP and IP sizing"));
        case Kind::Sizing:
            return text(
                QT_TRANSLATE_NOOP("AppController", "Not ready: a sizing text does not read: %1"),
                problem.engineMessage);
        case Kind::Amount:
            return text(QT_TRANSLATE_NOOP("AppController",
                                          "Not ready: the pot and the stack must be above 0"));
        case Kind::Rake:
            return text(
                QT_TRANSLATE_NOOP("AppController", "Not ready: rake must be between 0 and 100%"));
        case Kind::LongLine: {
            const char* street = problem.street == QLatin1String("flop")
                                     ? QT_TRANSLATE_NOOP("AppController", "flop")
                                 : problem.street == QLatin1String("turn")
                                     ? QT_TRANSLATE_NOOP("AppController", "turn")
                                     : QT_TRANSLATE_NOOP("AppController", "river");
            return TranslatableText(
                "AppController",
                QT_TRANSLATE_NOOP("AppController",
                                  "Not ready: the %1 sizes give too many bets and "
                                  "raises (more than %2 in one line)"),
                {TranslatableText("AppController", street),
                 TranslatableText::plain(QString::number(quendal::kMaxLineBetsAndRaises))});
        }
        case Kind::None:
            break;
    }
    return {};
}

// The report without its per-node records, which travel compacted.
SolveProgress lightCopy(const SolveProgress& report) {
    SolveProgress copy;
    copy.progress = report.progress;
    copy.status = report.status;
    if (report.result) {
        const SolveResultSnapshot& s = *report.result;
        SolveResultSnapshot light;
        light.ok = s.ok;
        light.error = s.error;
        light.board = s.board;
        light.starting_pot = s.starting_pot;
        light.effective_stack = s.effective_stack;
        light.iterations = s.iterations;
        light.exploitability = s.exploitability;
        light.ev_oop = s.ev_oop;
        light.ev_ip = s.ev_ip;
        light.root_action_labels = s.root_action_labels;
        light.root_action_codes = s.root_action_codes;
        light.root_action_frequencies = s.root_action_frequencies;
        copy.result = std::move(light);
    }
    return copy;
}

}  // namespace

void AppController::setRunning(bool running) {
    if (running_ != running) {
        running_ = running;
        emit runningChanged();
    }
}

void AppController::setProgress(double progress) {
    if (progress_ != progress) {
        progress_ = progress;
        emit progressChanged();
    }
}

void AppController::clearNodeCaches() {
    ++cacheEpoch_;
    handStrategyByNode_.clear();
    reach169ByKey_.clear();
    actionStatsByNode_.clear();
    handCombosByNode_.clear();
    handBucketsByNode_.clear();
    seatHandCombosOopByNode_.clear();
    seatHandCombosIpByNode_.clear();
    statsAndCombosByNode_.clear();
    ahead_->clear();
    distributionsByNode_.clear();
    pendingDistributions_.clear();
    failedDistributions_.clear();
    // Nobody will be shown those waiting; those under way read the result
    // being let go.
    distributionsPool_->clear();
    cacheBudget_.clear();
    stored_.clear();
    aside_.reset();  // the file set aside goes with it
    for (QSet<int>& nodes : studied_) {
        nodes.clear();
    }
    heldMemoryChanged();
}

void AppController::clearResultLists() {
    rootActions_.clear();
    nodeRecords_.reset();
    resultsSummary_.clear();
    resultStartingPot_ = 0.0;
    resultIterations_ = 0;
    resultExploitability_ = 0.0;
    resultEvOop_ = 0.0;
    resultEvIp_ = 0.0;
    heldSolveGiveBack_ = 0;
    residentAtStart_.reset();
    allocatedAtStart_.reset();
    heldMemoryChanged();
}

void AppController::startSolve() {
    startSolveWithConfig(QVariantMap());
}

void AppController::startSolveWithConfig(const QVariantMap& cfg) {
    if (running_ || pendingStart_) {
        return;
    }
    setStatus(TranslatableText("AppController", QT_TRANSLATE_NOOP("AppController", "Starting...")));
    const auto value = [&](const char* key) { return cfg.value(QString::fromLatin1(key)); };
    qInfo().noquote() << "UI startSolveWithConfig: board=" << value("board").toString()
                      << " oop_range.len=" << value("oop_range").toString().size()
                      << " ip_range.len=" << value("ip_range").toString().size()
                      << " pot=" << value("starting_pot").toInt()
                      << " stack=" << value("effective_stack").toInt()
                      << " rake%=" << value("rake_percent").toDouble()
                      << " rake_cap=" << value("rake_cap").toDouble()
                      << " iters=" << value("max_iterations").toInt()
                      << " target_expl=" << value("target_exploitability").toDouble()
                      << " oop_flop_bets=" << value("oop_flop_bet_sizes").toString()
                      << " oop_flop_raises=" << value("oop_flop_raise_sizes").toString()
                      << " ip_flop_bets=" << value("ip_flop_bet_sizes").toString()
                      << " ip_flop_raises=" << value("ip_flop_raise_sizes").toString()
                      << " oop_jam_thr_en="
                      << value("oop_add_all_in_jam_threshold_enabled").toBool()
                      << " oop_jam_thr_pct=" << value("oop_add_all_in_jam_threshold_pct").toDouble()
                      << " ip_jam_thr_en=" << value("ip_add_all_in_jam_threshold_enabled").toBool()
                      << " ip_jam_thr_pct=" << value("ip_add_all_in_jam_threshold_pct").toDouble();
    // A map that cannot be solved is refused before anything held changes:
    // the result, its configuration and the locks stay as they were.
    const SolveMapProblem problem = solveMapProblem(cfg);
    if (problem.kind != SolveMapProblem::Kind::None) {
        setStatus(refusalStatus(problem));
        return;
    }
    // The locks go into the configuration once the start goes ahead.
    SolveConfig config = buildSolveConfig(cfg, nullptr, systemThreadCount_);
    startChecked(cfg, std::move(config), reSolveRequested_, problem.linesUndecided, std::nullopt);
}

void AppController::resumePendingStart(std::optional<MemoryFigure> answered) {
    if (!pendingStart_) {
        return;
    }
    PendingStart start = std::move(*pendingStart_);
    pendingStart_.reset();
    startChecked(start.cfg, std::move(start.config), start.reSolve, start.linesUndecided, answered);
    if (!pendingStart_) {
        emit startPendingChanged();
    }
}

void AppController::waitToStart(PendingStart start) {
    pendingStart_ = std::move(start);
    // Nothing of the last run is this start's progress.
    setProgress(0.0);
    emit startPendingChanged();
}

void AppController::countForPendingStart() {
    // Counting stops past the free memory, so a spot of any size costs at
    // most what one that fits costs.
    const std::uint64_t available = startAvailableBytes();
    pendingStart_->waits = PendingStart::Waits::OwnCount;
    startEstimator_->request(++startCountGeneration_, pendingStart_->config,
                             available != 0 ? available : estimateLimit_);
}

std::uint64_t AppController::startAvailableBytes() const {
    return systemAvailableMemoryBytes_ != 0 ? effectiveAvailableMemoryBytes() : 0;
}

void AppController::startChecked(const QVariantMap& cfg, SolveConfig config, bool reSolve,
                                 bool linesUndecided, std::optional<MemoryFigure> answered) {
    const bool applyNodeLocks = cfg.value("apply_node_locks").toBool();
    // A solve let go (cleared, or replaced by an opened project) that still
    // winds down holds memory and the session: the start waits for its end,
    // with the window answering, instead of being refused.
    if (!session_.takes_start()) {
        waitToStart({cfg, std::move(config), reSolve, linesUndecided,
                     PendingStart::Waits::LetGoSolve, answered});
        return;
    }
    // The need of this very configuration, measured against what is free
    // together with what the held result gives back when it goes; an unknown
    // figure (an unusable spot, which the solve then reports, or unknown free
    // memory) never refuses. A refusal, too, leaves everything held as it is.
    refreshAvailableMemory();
    const std::uint64_t available = startAvailableBytes();
    if (!answered) {
        answered = knownNeed(config, available, linesUndecided);
    }
    if (!answered) {
        // Counted off the window's thread: the spot the set-up page's
        // estimate counts is not counted again, any other apart from it.
        const bool onItsWay =
            estimateOnItsWay_ && same_estimate_inputs(requestedEstimateConfig_, config);
        waitToStart({cfg, std::move(config), reSolve, linesUndecided,
                     PendingStart::Waits::PageFigure, std::nullopt});
        if (!onItsWay) {
            countForPendingStart();
        }
        return;
    }
    // The count judged the lines as the build does.
    if (answered->long_line_street) {
        setStatus(refusalStatus(longLineProblem(*answered->long_line_street)));
        return;
    }
    MemoryFigure need = *answered;
    if (applyNodeLocks) {
        need = withNodeLockMemory(need, config);
    }
    // A count that stopped at the memory free when it began says only "at
    // least": it decides a refusal, never a start. When more is free now
    // (memory freed meanwhile), the spot is counted again up to that.
    if (need.at_least && available != 0 && available > need.bytes) {
        waitToStart({cfg, std::move(config), reSolve, linesUndecided, PendingStart::Waits::OwnCount,
                     std::nullopt});
        countForPendingStart();
        return;
    }
    if (need.bytes != 0 && available != 0 && available <= need.bytes) {
        setStatus(notEnoughMemoryStatus(need, available));
        return;
    }
    lastSolveConfig_ = cfg;
    if (!applyNodeLocks && !nodeLocks_.isEmpty()) {
        nodeLocks_.clear();
    }
    // A re-solve of an opened file's spot is compared with the root the file
    // kept; any other start forgets it.
    const bool reSolveOfFile = reSolve && resultsFromFile_ && !fileRootCombos_.isEmpty();
    resultsFromFile_ = false;
    checkRootAgainstFile_ = false;
    fileSolutionCheck_.clear();
    if (!reSolveOfFile) {
        forgetFileResults();
    }
    session_.reset();
    clearNodeCaches();
    clearResultLists();
    // What the result let go goes back to the system; the solve's result
    // will give back what the process grows by from here.
    release_free_heap();
    residentAtStart_ = resident_memory_bytes();
    allocatedAtStart_ = allocated_bytes();
    // The locks this solve's result will have been solved with: lock edits
    // made after it are the user's, not the result's.
    solvedNodeLocks_ = applyNodeLocks ? nodeLocks_ : NodeLockTable{};
    if (applyNodeLocks) {
        config.node_locks = solveNodeLocks(nodeLocks_);
    }
    runningSolveEstimate_ = need.bytes;
    emit resultsChanged();
    refreshMemoryTexts(false, true);
    // Nothing of this solve is done yet, whatever the last one reached.
    setProgress(0.0);
    solveStartTime_ = std::chrono::steady_clock::now();
    setRunning(true);
    const std::uint64_t epoch = ++epoch_;
    if (session_.start(std::move(config), solveProgressCallback(epoch))) {
        sessionEpoch_ = epoch;
        checkRootAgainstFile_ = reSolveOfFile;
    } else {
        // The session still finishes a solve whose epoch has ended (one
        // cleared or replaced mid-run); nothing of ours runs.
        setStatus(TranslatableText("AppController",
                                   QT_TRANSLATE_NOOP("AppController", "Already running")));
        setRunning(false);
    }
}

QVariantMap AppController::spotTextErrors(const QVariantMap& cfg) const {
    return quendal_app::spotTextErrors(buildSolveConfig(cfg, nullptr, systemThreadCount_));
}

TranslatableText AppController::notEnoughMemoryStatus(MemoryFigure need, std::uint64_t available) {
    // Figures a person reads: at most one decimal more than usual. A lower
    // bound, or figures that do not read apart even so, say no more than
    // that the spot needs more than what is available, given with one more
    // decimal (0.37 GB, not 0.4 GB).
    const auto [needText, availableText] = formatGigabytesApart(need.bytes, available, 1);
    if (need.at_least || needText == availableText) {
        return TranslatableText(
            "AppController",
            QT_TRANSLATE_NOOP("AppController",
                              "Not enough memory: this spot needs more than the %1 available"),
            {TranslatableText::plain(formatGigabytes(available, 1))});
    }
    return TranslatableText(
        "AppController",
        QT_TRANSLATE_NOOP("AppController",
                          "Not enough memory: this spot needs %1, %2 are available"),
        {TranslatableText::plain(needText), TranslatableText::plain(availableText)});
}

void AppController::reSolveWithNodeLocks() {
    if (running_ || pendingStart_) {
        return;
    }
    if (lastSolveConfig_.isEmpty()) {
        setStatus(TranslatableText(
            "AppController",
            QT_TRANSLATE_NOOP("AppController", "No previous solve config (solve once first)")));
        return;
    }
    QVariantMap cfg = lastSolveConfig_;
    cfg["apply_node_locks"] = true;
    reSolveRequested_ = true;
    startSolveWithConfig(cfg);
    reSolveRequested_ = false;
}

void AppController::forgetFileResults() {
    resultsFromFile_ = false;
    fileRootCombos_.clear();
    fileRootStats_.clear();
    checkRootAgainstFile_ = false;
    fileSolutionCheck_.clear();
}

bool AppController::dropPendingStart() {
    if (!pendingStart_) {
        return false;
    }
    if (pendingStart_->waits == PendingStart::Waits::OwnCount) {
        startEstimator_->cancel();
    }
    pendingStart_.reset();
    return true;
}

void AppController::cancelSolve() {
    if (dropPendingStart()) {
        // Nothing started: the start ends here, as a cancelled solve ends.
        setStatus(TranslatableText::plain(QStringLiteral("Cancelled")));
        emit startPendingChanged();
        return;
    }
    session_.cancel();
    setStatus(
        TranslatableText("AppController", QT_TRANSLATE_NOOP("AppController", "Cancelling...")));
}

void AppController::clearResults() {
    session_.cancel();
    session_.reset();
    ++epoch_;  // whatever the cancelled solve still reports is not shown
    clearNodeCaches();
    nodeLocks_.clear();
    solvedNodeLocks_.clear();
    clearResultLists();
    forgetFileResults();
    lastSolveConfig_.clear();
    runningSolveEstimate_ = 0;
    setProgress(0.0);
    setStatus(TranslatableText("AppController", QT_TRANSLATE_NOOP("AppController", "Ready")));
    setRunning(false);
    if (dropPendingStart()) {
        emit startPendingChanged();
    }
    emit resultsChanged();
    refreshMemoryTexts(false, true);
}

SolveSession::ProgressCallback AppController::solveProgressCallback(std::uint64_t epoch) {
    std::shared_ptr<DeliveryGate> gate = gate_;
    auto mailbox = std::make_shared<ProgressMailbox>();
    return [this, gate, epoch, mailbox](const SolveProgress& report) {
        // On the worker: iteration reports are coalesced, the others copied
        // (the per-node results compacted) and posted in order.
        if (!report.result && report.status.rfind("Iter ", 0) == 0) {
            if (std::optional<SolveProgress> first = mailbox->putIteration(lightCopy(report))) {
                mailbox->posted();
                gate->post([this, epoch, mailbox, first = std::move(*first)] {
                    const std::optional<SolveProgress> newest = mailbox->takeWaiting();
                    mailbox->delivered();
                    onSolveProgress(epoch, first, nullptr, nullptr,
                                    newest ? nullptr : mailbox.get());
                    if (newest) {
                        onSolveProgress(epoch, *newest, nullptr, nullptr, mailbox.get());
                    }
                });
            }
            return;
        }
        std::shared_ptr<const NodeRecords> records;
        std::shared_ptr<const NodeStatsAndCombos> rootResults;
        if (report.result && report.result->ok) {
            records = NodeRecords::from_snapshot(*report.result);
            // The session holds this solve's state by now. Without the
            // root's results the page computes them when it asks.
            try {
                NodeStatsAndCombos root = session_.node_stats_and_combos(0);
                if (root.stats.ok || root.combos.ok) {
                    rootResults = std::make_shared<const NodeStatsAndCombos>(std::move(root));
                }
            } catch (const std::exception&) {
                rootResults.reset();
            }
        }
        mailbox->posted();
        gate->post([this, epoch, mailbox, copy = lightCopy(report), records = std::move(records),
                    rootResults = std::move(rootResults)] {
            mailbox->delivered();
            onSolveProgress(epoch, copy, records, rootResults, mailbox.get());
        });
    };
}

void AppController::onSolveProgress(std::uint64_t epoch, const SolveProgress& report,
                                    std::shared_ptr<const NodeRecords> records,
                                    std::shared_ptr<const NodeStatsAndCombos> rootResults,
                                    const ProgressMailbox* mailbox) {
    if (epoch != epoch_) {
        // A report of an older solve. Its final report may only settle
        // `running`, and only when the session started no newer solve; a
        // start that waited for it goes on.
        if (report.result && sessionEpoch_ == epoch) {
            setRunning(false);
            if (pendingStart_ && pendingStart_->waits == PendingStart::Waits::LetGoSolve) {
                resumePendingStart(pendingStart_->answered);
            }
        }
        return;
    }
    const QString status = QString::fromStdString(report.status);
    qInfo().noquote() << "UI solve progress: p=" << report.progress << " status=" << status
                      << " has_result=" << report.result.has_value();
    setProgress(report.progress);
    setStatus(TranslatableText::plain(status));
    if (report.result) {
        const SolveResultSnapshot& s = *report.result;
        QString summary;
        if (!s.ok) {
            summary = QStringLiteral("Solve failed: %1").arg(QString::fromStdString(s.error));
            rootActions_.clear();
            nodeRecords_.reset();
            clearNodeCaches();
            resultStartingPot_ = 0.0;
            resultIterations_ = 0;
            resultExploitability_ = 0.0;
            resultEvOop_ = 0.0;
            resultEvIp_ = 0.0;
        } else {
            clearNodeCaches();
            if (rootResults) {
                keepStatsAndCombos(0, std::move(rootResults));
            }
            summary = QStringLiteral("Board %1 | iters %2 | expl\u2248%3 | EV(oop)=%4 EV(ip)=%5")
                          .arg(QString::fromStdString(s.board))
                          .arg(s.iterations)
                          .arg(QString::fromStdString(fixed_text(s.exploitability / 100.0, 4)))
                          .arg(QString::number(s.ev_oop / 100.0, 'f', 3))
                          .arg(QString::number(s.ev_ip / 100.0, 'f', 3));
            const qint64 runtimeMs = solveStartTime_
                                         ? std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::steady_clock::now() - *solveStartTime_)
                                               .count()
                                         : 0;
            recordSolveActivity(static_cast<int>(s.iterations), s.exploitability / 100.0,
                                runtimeMs);
            emit solveStatsChanged();
            resultStartingPot_ = s.starting_pot / 100.0;
            resultIterations_ = static_cast<int>(s.iterations);
            resultExploitability_ = s.exploitability / 100.0;
            resultEvOop_ = s.ev_oop / 100.0;
            resultEvIp_ = s.ev_ip / 100.0;
            // The memory the solve took: what the process grew by from its
            // start, less the root's results the caches count, at most its
            // need; its need where that cannot be read.
            const std::optional<std::uint64_t> resident = resident_memory_bytes();
            const std::uint64_t kept =
                (residentAtStart_ ? *residentAtStart_ : 0) + cacheBudget_.bytes();
            heldSolveGiveBack_ =
                resident && residentAtStart_
                    ? std::min(runningSolveEstimate_, *resident > kept ? *resident - kept : 0)
                    : runningSolveEstimate_;
            heldMemoryChanged();
            refreshMemoryTexts(false, true);
            const std::size_t n = std::min({s.root_action_labels.size(), s.root_action_codes.size(),
                                            s.root_action_frequencies.size()});
            if (s.root_action_labels.size() != n || s.root_action_codes.size() != n ||
                s.root_action_frequencies.size() != n) {
                qWarning() << "Result root action arrays have mismatched sizes:"
                           << "names=" << s.root_action_labels.size()
                           << "types=" << s.root_action_codes.size()
                           << "freqs=" << s.root_action_frequencies.size() << "(using n=" << n
                           << ")";
            }
            rootActions_.clear();
            for (std::size_t i = 0; i < n; ++i) {
                rootActions_.append(
                    QVariantMap{{"name", QString::fromStdString(s.root_action_labels[i])},
                                {"actionType", QString::fromStdString(s.root_action_codes[i])},
                                {"frequency", s.root_action_frequencies[i]}});
            }
            nodeRecords_ = std::move(records);
            if (checkRootAgainstFile_ && report.status == "Done") {
                const bool same = sameNodeSolution(fileRootCombos_, fileRootStats_,
                                                   nodeHandCombos(0), nodeActionStats(0));
                fileSolutionCheck_ = same ? QStringLiteral("same") : QStringLiteral("differs");
                if (!same) {
                    qWarning() << "The re-solved root differs from the root the project file kept";
                }
            }
        }
        checkRootAgainstFile_ = false;
        fileRootCombos_.clear();
        fileRootStats_.clear();
        resultsSummary_ = summary;
        qInfo().noquote() << "UI about to emit resultsChanged: root_actions=" << rootActions_.size()
                          << " summary.len=" << resultsSummary_.size();
        emit resultsChanged();
        qInfo().noquote() << "UI emitted resultsChanged";
        setRunning(false);
    } else if (mailbox && !session_.is_running() && mailbox->idle()) {
        // The worker has ended and nothing more of it is on its way: a
        // final report that could not be handed over never comes. (Asked
        // now, not when this delivery began: the GUI thread may have been
        // held up in between while the worker ran to its end.)
        setRunning(false);
    }
}

void AppController::requestSolveMemoryEstimate(const QVariantMap& cfg) {
    SolveConfig config = buildSolveConfig(cfg, nullptr, systemThreadCount_);
    // The answer on its way serves the same spot asked again (another thread
    // count): its count is not begun anew.
    if (estimateOnItsWay_ && same_estimate_inputs(requestedEstimateConfig_, config)) {
        return;
    }
    // A start waits only for its own spot's answer: another spot asked
    // leaves it to a count of its own.
    if (pendingStart_ && pendingStart_->waits == PendingStart::Waits::PageFigure &&
        !same_estimate_inputs(pendingStart_->config, config)) {
        countForPendingStart();
    }
    const std::uint64_t generation = ++estimateGeneration_;
    requestedEstimateConfig_ = config;
    estimateOnItsWay_ = true;
    // The figure shown is this spot's or none: another spot's goes, and
    // until the answer comes the spot is being counted.
    if (!estimatedConfig_ || !same_estimate_inputs(*estimatedConfig_, config)) {
        estimatedConfig_.reset();
        solveRequiredAtLeast_ = false;
        const bool changed = solveRequiredMemoryBytes_ != 0 || estimatedLineStreet_;
        estimatedLineStreet_.reset();
        solveRequiredMemoryBytes_ = 0;
        refreshMemoryTexts(changed, false);
        setRequiredMemoryCounting(true);
    }
    estimator_->request(generation, std::move(config), estimateLimit_);
}

void AppController::clearSolveMemoryEstimate() {
    if (pendingStart_ && pendingStart_->waits == PendingStart::Waits::PageFigure) {
        countForPendingStart();
    }
    deliverSolveMemoryEstimate(++estimateGeneration_, MemoryFigure{});
}

QVariantMap AppController::solveRequiredLineRefusal() const {
    return estimatedLineStreet_ ? bettingLineRefusal(*estimatedLineStreet_) : QVariantMap{};
}

void AppController::setRequiredMemoryCounting(bool counting) {
    if (requiredMemoryCounting_ != counting) {
        requiredMemoryCounting_ = counting;
        emit solveRequiredMemoryCountingChanged();
    }
}

void AppController::deliverSolveMemoryEstimate(std::uint64_t generation, MemoryFigure figure) {
    if (generation != estimateGeneration_.load()) {
        return;
    }
    estimateOnItsWay_ = false;
    if (figure.bytes != 0 || figure.long_line_street) {
        estimatedConfig_ = requestedEstimateConfig_;
    } else {
        estimatedConfig_.reset();
    }
    const MemoryFigure need = withMemoryMargin(figure);
    const bool changed =
        need.bytes != solveRequiredMemoryBytes_ || need.long_line_street != estimatedLineStreet_;
    solveRequiredMemoryBytes_ = need.bytes;
    solveRequiredAtLeast_ = need.at_least;
    estimatedLineStreet_ = need.long_line_street;
    refreshMemoryTexts(changed, false);
    setRequiredMemoryCounting(false);
    // A start waiting for this spot goes on with its figure.
    if (pendingStart_ && pendingStart_->waits == PendingStart::Waits::PageFigure) {
        resumePendingStart(need);
    }
}

void AppController::deliverStartCount(std::uint64_t generation, MemoryFigure figure) {
    if (!pendingStart_ || pendingStart_->waits != PendingStart::Waits::OwnCount ||
        generation != startCountGeneration_) {
        return;
    }
    resumePendingStart(withMemoryMargin(figure));
}

std::optional<MemoryFigure> AppController::knownNeed(const SolveConfig& config,
                                                     std::uint64_t availableBytes,
                                                     bool linesUndecided) const {
    // The published answer serves when it is this spot's and decides: the
    // lines refused, an exact figure, or a lower bound that is already too
    // much, or any figure where free memory is unknown.
    const bool published = estimatedConfig_ && same_estimate_inputs(*estimatedConfig_, config);
    if (published && (estimatedLineStreet_ || !solveRequiredAtLeast_ || availableBytes == 0 ||
                      solveRequiredMemoryBytes_ >= availableBytes)) {
        return MemoryFigure{solveRequiredMemoryBytes_, solveRequiredAtLeast_, estimatedLineStreet_};
    }
    // Unknown free memory refuses nothing: only lines left undecided are
    // counted for.
    if (availableBytes == 0 && !linesUndecided) {
        return MemoryFigure{};
    }
    return std::nullopt;
}

}  // namespace quendal_app
