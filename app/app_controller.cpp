// The controller's life (what it reads of the machine at its start, and the
// order in which it lets go at its end), its memory figures and texts, and
// the tree nodes' records.
#include "app/app_controller.h"

#include "app/process_memory.h"
#include "app/solve_config_map.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace quendal_app {

namespace {

const QString kUnknown = QString(QChar(0x2014));

// Distributions computed side by side: the node asked last starts as soon
// as one of these is free, while those asked before go on.
constexpr std::size_t kDistributionThreads = 4;

// A count of bytes (not 0) in gigabytes, one decimal below 10 and none from
// 10 up, and below a tenth of a gigabyte in whole megabytes, at least 1,
// rather than "0.0 GB"; with `more` decimals past those.
QString memoryFigure(std::uint64_t bytes, int more) {
    const double gigabytes = static_cast<double>(bytes) / 1073741824.0;
    if (gigabytes < 0.1) {
        const double megabytes = static_cast<double>(bytes) / 1048576.0;
        return QStringLiteral("%1 MB").arg(QString::number(
            more == 0 ? std::max(1.0, std::round(megabytes)) : megabytes, 'f', more));
    }
    return QStringLiteral("%1 GB").arg(
        QString::number(gigabytes, 'f', (gigabytes < 10.0 ? 1 : 0) + more));
}

int thread_count_from(int processors) {
    if (processors > 0) {
        return processors;
    }
    int fallback = QThread::idealThreadCount();
    if (fallback < 1) {
        fallback = static_cast<int>(std::thread::hardware_concurrency());
    }
    return fallback < 2 ? 1 : fallback;
}

}  // namespace

AppController::AppController(QObject* parent) : AppController(ControllerEnvironment{}, parent) {}

AppController::AppController(ControllerEnvironment environment, QObject* parent)
    : QObject(parent),
      environment_(std::move(environment)),
      session_(environment_.solveWorkers),
      systemMemoryText_(kUnknown),
      systemAvailableMemoryText_(kUnknown),
      solveRequiredMemoryText_(kUnknown),
      effectiveAvailableMemoryText_(kUnknown) {
    gate_ = std::make_shared<DeliveryGate>(this);
    // What a solve frees is then what the next one finds free: the memory
    // gate counts on it.
    map_large_blocks_apart();
    developerMode_ = developerModeFromEnvironment();
    qInfo().noquote() << "[devtools] compiled_in=1"
                      << "QUENDAL_DEV_MODE=" << qEnvironmentVariable("QUENDAL_DEV_MODE")
                      << "KANDREWIT_DEV_MODE=" << qEnvironmentVariable("KANDREWIT_DEV_MODE")
                      << "ORBECK_DEV_MODE=" << qEnvironmentVariable("ORBECK_DEV_MODE")
                      << "developerMode=" << (developerMode_ ? "true" : "false");

    systemThreadCount_ = thread_count_from(environment_.processors ? environment_.processors() : 0);
    const std::optional<PhysicalMemory> memory =
        environment_.memory ? environment_.memory() : std::nullopt;
    systemMemoryBytes_ = memory ? memory->total_bytes : 0;
    systemAvailableMemoryBytes_ = memory ? memory->available_bytes : 0;
    systemMemoryText_ = formatGigabytes(systemMemoryBytes_);
    systemAvailableMemoryText_ = formatGigabytes(systemAvailableMemoryBytes_);
    refreshAvailableMemory();

    // A spot that needs more than the whole machine never fits: its count
    // stops there.
    estimateLimit_ =
        systemMemoryBytes_ != 0 ? systemMemoryBytes_ : std::numeric_limits<std::uint64_t>::max();
    // The count judges the lines as the build does: a spot it refuses for
    // them says so.
    const MemoryEstimator::Estimate estimate = [count = environment_.estimate](
                                                   const SolveConfig& config, std::uint64_t limit,
                                                   const std::atomic<bool>& stop) -> MemoryFigure {
        std::string error;
        const std::optional<SolveMemoryEstimate> e =
            count ? count(config, limit, &stop, &error)
                  : SolveSession::estimate_solve_memory(config, &error, limit, &stop);
        return e ? MemoryFigure{e->total_bytes, e->at_least, std::nullopt}
                 : MemoryFigure{0, false, bettingLineStreet(error)};
    };
    estimator_ = std::make_unique<MemoryEstimator>(
        gate_,
        [this](std::uint64_t generation, MemoryFigure figure) {
            deliverSolveMemoryEstimate(generation, figure);
        },
        estimate);
    // A start whose spot the set-up page is not counting is counted apart:
    // the page's request is neither stopped nor answered by it.
    startEstimator_ = std::make_unique<MemoryEstimator>(
        gate_,
        [this](std::uint64_t generation, MemoryFigure figure) {
            deliverStartCount(generation, figure);
        },
        estimate);

    distributionsPool_ = std::make_unique<NewestFirstPool>(kDistributionThreads);
    ahead_ = std::make_unique<NodeResultsAhead>(
        [this](std::uint64_t node) { return session_.node_stats_and_combos(node); },
        kResultsAheadBytes);

    memoryTimer_.setInterval(2000);
    memoryTimer_.setSingleShot(false);
    connect(&memoryTimer_, &QTimer::timeout, this, &AppController::refreshAvailableMemory);
    memoryTimer_.start();
    setStatus(TranslatableText("AppController", QT_TRANSLATE_NOOP("AppController", "Ready")));
}

AppController::~AppController() {
    // Nothing reaches this object from other threads from here on; then the
    // solve and the estimate stop before the members they use die, and so
    // do the queries of the held result, at their next card.
    gate_->close();
    estimator_.reset();
    startEstimator_.reset();
    session_.cancel();
    session_.reset();
    session_.wait_until_idle();
    // Distribution computations read the session: they end before it does,
    // and so does the computation ahead.
    distributionsPool_.reset();
    ahead_.reset();
}

QString AppController::appDir() const {
    return QCoreApplication::applicationDirPath();
}

QString AppController::formatGigabytes(std::uint64_t bytes, int more) {
    return bytes == 0 ? kUnknown : memoryFigure(bytes, more);
}

std::pair<QString, QString> AppController::formatGigabytesApart(std::uint64_t a, std::uint64_t b,
                                                                int mostMore) {
    if (a == 0 || b == 0 || a == b) {
        return {formatGigabytes(a), formatGigabytes(b)};
    }
    // A byte is more than 1e-10 GB and 1e-7 MB: ten more decimals always
    // tell two counts apart.
    for (int more = 0;; ++more) {
        QString first = memoryFigure(a, more);
        QString second = memoryFigure(b, more);
        if (first != second || more >= mostMore) {
            return {std::move(first), std::move(second)};
        }
    }
}

bool AppController::envFlag(const char* name, bool& present) {
    const QByteArray raw = qgetenv(name);
    present = !raw.isEmpty();
    if (!present) {
        return false;
    }
    const QByteArray value = raw.trimmed().toLower();
    return value == "1" || value == "true" || value == "yes" || value == "on";
}

bool AppController::developerModeFromEnvironment() {
    for (const char* name : {"QUENDAL_DEV_MODE", "KANDREWIT_DEV_MODE", "ORBECK_DEV_MODE"}) {
        bool present = false;
        const bool on = envFlag(name, present);
        if (present) {
            return on;
        }
    }
    return false;
}

std::uint64_t AppController::nodeCachesBytes() const {
    return cacheBudget_.bytes() + (ahead_ ? ahead_->bytes() : 0);
}

qulonglong AppController::resultsReclaimableMemoryBytes() const {
    // Measured once after what is held changes, not at every look: the
    // figure the page shows is the one the gate counts.
    if (!giveBack_) {
        std::uint64_t back = heldSolveGiveBack_ + nodeCachesBytes();
        // Never more than what the process has grown by since the held solve
        // started: what it counts for entries is an estimate.
        const auto grown = [&back](std::optional<std::uint64_t> start,
                                   std::optional<std::uint64_t> now) {
            if (start && now) {
                back = std::min(back, *now > *start ? *now - *start : 0);
            }
        };
        grown(allocatedAtStart_, allocatedAtStart_ ? allocated_bytes() : std::nullopt);
        grown(residentAtStart_, residentAtStart_ ? resident_memory_bytes() : std::nullopt);
        giveBack_ = back;
    }
    return *giveBack_;
}

qulonglong AppController::effectiveAvailableMemoryBytes() const {
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t reclaimable = resultsReclaimableMemoryBytes();
    const std::uint64_t sum = systemAvailableMemoryBytes_ > max - reclaimable
                                  ? max
                                  : systemAvailableMemoryBytes_ + reclaimable;
    return systemMemoryBytes_ != 0 ? std::min(sum, systemMemoryBytes_) : sum;
}

namespace {

// Saturating at the largest count.
std::uint64_t sumOf(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

// What was counted and a sixteenth more.
std::uint64_t withShareOfMargin(std::uint64_t counted) {
    return sumOf(counted, counted / 16);
}

}  // namespace

std::uint64_t AppController::withMemoryMargin(std::uint64_t estimate) {
    if (estimate == 0) {
        return 0;
    }
    return sumOf(withShareOfMargin(estimate), 16ull << 20);
}

MemoryFigure AppController::withMemoryMargin(MemoryFigure counted) {
    return {withMemoryMargin(counted.bytes), counted.bytes != 0 && counted.at_least,
            counted.long_line_street};
}

std::uint64_t AppController::withMoreCounted(std::uint64_t need, std::uint64_t counted) {
    return sumOf(need, withShareOfMargin(counted));
}

void AppController::refreshAvailableMemory() {
    const std::optional<PhysicalMemory> memory =
        environment_.memory ? environment_.memory() : std::nullopt;
    const std::uint64_t available = memory ? memory->available_bytes : 0;
    const QString text = formatGigabytes(available);
    const bool changed =
        available != systemAvailableMemoryBytes_ || text != systemAvailableMemoryText_;
    systemAvailableMemoryBytes_ = available;
    systemAvailableMemoryText_ = text;
    refreshMemoryTexts(false, changed);
}

void AppController::refreshMemoryTexts(bool requiredChanged, bool availableChanged) {
    const auto [required, available] =
        formatGigabytesApart(solveRequiredMemoryBytes_, effectiveAvailableMemoryBytes());
    const QString requiredText =
        solveRequiredAtLeast_
            ? QCoreApplication::translate("AppController", "at least %1").arg(required)
            : required;
    if (requiredText != solveRequiredMemoryText_) {
        solveRequiredMemoryText_ = requiredText;
        requiredChanged = true;
    }
    if (available != effectiveAvailableMemoryText_) {
        effectiveAvailableMemoryText_ = available;
        availableChanged = true;
    }
    const std::uint64_t effective = effectiveAvailableMemoryBytes();
    if (effective != publishedEffectiveAvailable_) {
        publishedEffectiveAvailable_ = effective;
        availableChanged = true;
    }
    const bool fits = solveRequiredMemoryBytes_ == 0 || systemAvailableMemoryBytes_ == 0 ||
                      effective > solveRequiredMemoryBytes_;
    const QString shortfall =
        fits ? QString()
             : notEnoughMemoryStatus({solveRequiredMemoryBytes_, solveRequiredAtLeast_, {}},
                                     effective)
                   .text();
    const bool shortfallChanged = shortfall != memoryShortfallText_;
    memoryShortfallText_ = shortfall;
    if (requiredChanged) {
        emit solveRequiredMemoryChanged();
    }
    if (availableChanged) {
        emit systemMemoryChanged();
    }
    if (shortfallChanged) {
        emit memoryShortfallChanged();
    }
}

void AppController::setStatus(const TranslatableText& status) {
    status_ = status;
    setStatusText(status_.text());
}

void AppController::retranslate() {
    setStatusText(status_.text());
    refreshMemoryTexts(false, false);
}

void AppController::setStatusText(const QString& text) {
    if (text == statusText_) {
        return;
    }
    statusText_ = text;
    emit statusTextChanged();
}

QDate AppController::today() const {
    return environment_.now ? environment_.now().date() : QDate::currentDate();
}

int AppController::treeNodeCount() const {
    return nodeRecords_ ? static_cast<int>(nodeRecords_->size()) : 0;
}

namespace {

// What a page shows of a decision node: its strategy, statistics, combos and buckets.
constexpr NodeCache kNodePageCaches[] = {NodeCache::HandStrategy, NodeCache::ActionStats,
                                         NodeCache::HandCombos, NodeCache::HandBuckets};

}  // namespace

bool AppController::nodeResultsHeld(int nodeIndex) const {
    if (nodeIndex < 0 || nodeIndex >= treeNodeCount()) {
        return false;
    }
    if (!resultsFromFile_) {
        return true;
    }
    // Only decision nodes have results of their own to show.
    if (!nodeRecords_->is_decision(static_cast<std::size_t>(nodeIndex))) {
        return true;
    }
    // The four a page shows, made from the file's text unless held.
    for (const NodeCache cache : kNodePageCaches) {
        if (!nodeCacheHolds(cache, nodeIndex) && !restoreStoredEntry(cache, nodeIndex)) {
            return false;
        }
    }
    return true;
}

bool AppController::nodeResultsUnavailable(int nodeIndex) const {
    if (!resultsFromFile_ || nodeIndex < 0 || nodeIndex >= treeNodeCount() ||
        !nodeRecords_->is_decision(static_cast<std::size_t>(nodeIndex))) {
        return false;
    }
    for (const NodeCache cache : kNodePageCaches) {
        if (!nodeCacheHolds(cache, nodeIndex) && stored_.find(cache, nodeIndex) == nullptr) {
            return false;  // not kept in the file
        }
    }
    return !nodeResultsHeld(nodeIndex);
}

QVariantMap AppController::nodeMeta(int nodeIndex) const {
    if (!nodeRecords_ || nodeIndex < 0 || nodeIndex >= treeNodeCount()) {
        return {};
    }
    return nodeRecords_->meta_map(static_cast<std::size_t>(nodeIndex));
}

QVariantList AppController::nodeActions(int nodeIndex) const {
    if (!nodeRecords_ || nodeIndex < 0 || nodeIndex >= treeNodeCount()) {
        return {};
    }
    return nodeRecords_->action_maps(static_cast<std::size_t>(nodeIndex));
}

}  // namespace quendal_app
