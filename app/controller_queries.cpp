// Node queries answered from per-node caches or the session, as maps for QML.
#include "app/app_controller.h"
#include "app/node_query_rows.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <cmath>
#include <exception>
#include <optional>

namespace quendal_app {

namespace {

// Ranks from ace down to two, so a lower index is a higher rank; handClassLabel169 relies on this
// to put the higher rank first.
const QString kRanks169 = QStringLiteral("AKQJT98765432");

QString qtext(const std::string& s) {
    return QString::fromStdString(s);
}

// Anything other than "IP" after trimming and upper-casing, an empty string included, counts as
// the out-of-position seat.
bool isIp(const QString& player) {
    return player.trimmed().toUpper() == QLatin1String("IP");
}

// "AKs", "T9o", "QQ" from two card texts; empty when a rank is unknown.
QString handClassLabel169(const QString& c1, const QString& c2) {
    // Worked example: "Td" and "9d" give indices 4 and 5 and equal suits, so "T9s"; "9c" and "Th"
    // give 5 and 4, so the second card's rank leads and the result is "T9o".
    if (c1.size() < 2 || c2.size() < 2) {
        return {};
    }
    const QChar r1 = c1[0].toUpper(), r2 = c2[0].toUpper();
    const int i1 = kRanks169.indexOf(r1), i2 = kRanks169.indexOf(r2);
    if (i1 < 0 || i2 < 0) {
        return {};
    }
    // A pair ignores suits, so "Qh" with "Qs" gives "QQ".
    if (i1 == i2) {
        return QString(r1) + r1;
    }
    // Only the second character of each card is compared, without regard to case.
    const bool suited = c1[1].toLower() == c2[1].toLower();
    return QString(i1 < i2 ? r1 : r2) + (i1 < i2 ? r2 : r1) + (suited ? "s" : "o");
}

}  // namespace

// The entry is held by the budget before overBudget is asked, so the new bytes count toward what
// must be let go; each entry the budget names is then dropped from its cache.
void AppController::cacheStored(int nodeIndex, const NodeCacheEntry& entry,
                                std::uint64_t bytes) const {
    cacheBudget_.hold(nodeIndex, entry, bytes);
    // Saved caches remember each node ever studied, so a save can make the node's entry again
    // through the held solve after the budget has let it go.
    if (static_cast<int>(entry.cache) < kSavedNodeCaches) {
        studied_[static_cast<std::size_t>(entry.cache)].insert(nodeIndex);
    }
    for (const auto& [node, entries] : cacheBudget_.overBudget(nodeIndex)) {
        for (const NodeCacheEntry& dropped : entries) {
            dropNodeCacheEntry(node, dropped);
        }
    }
    heldMemoryChanged();
}

// Entries of the caches a file keeps (hand strategy and the five row caches) are set aside on the
// way out, so restoreStoredEntry can bring them back; the others are simply removed.
void AppController::dropNodeCacheEntry(int nodeIndex, const NodeCacheEntry& entry) const {
    // The value let go of a cache a file keeps, which a save still writes.
    QVariant saved;
    // Generic, so one lambda serves both the map-valued strategy cache and the list-valued row
    // caches.
    const auto take = [&](auto& cache) {
        if (const auto it = cache.find(nodeIndex); it != cache.end()) {
            saved = QVariant(*it);
            cache.erase(it);
        }
    };
    switch (entry.cache) {
        case NodeCache::HandStrategy:
            take(handStrategyByNode_);
            break;
        case NodeCache::ActionStats:
        case NodeCache::HandCombos:
        case NodeCache::HandBuckets:
        case NodeCache::SeatCombosOop:
        case NodeCache::SeatCombosIp:
            // rowCache gives a hash for each of these five caches, so the dereference has a
            // target.
            take(*rowCache(entry.cache));
            break;
        case NodeCache::StrategyByBucket:
            // Bucket strategies are keyed by node and bucket, so only that bucket's entry goes.
            reach169ByKey_.remove(reachKey(nodeIndex, entry.bucket));
            break;
        case NodeCache::Distributions:
            distributionsByNode_.remove(nodeIndex);
            break;
        case NodeCache::StatsAndCombos:
            statsAndCombosByNode_.remove(nodeIndex);
            break;
    }
    // Nothing is set aside when the cache no longer held the node.
    if (saved.isValid()) {
        setAside(entry.cache, nodeIndex, saved);
    }
}

// Writes the value's text to an aside store on disk and records where it lies in stored_.entries,
// from which restoreStoredEntry later reads it.
void AppController::setAside(NodeCache cache, int nodeIndex, const QVariant& value) const {
    if (stored_.find(cache, nodeIndex) != nullptr) {
        return;  // made from its text, or set aside before
    }
    // The aside store is made only on the first drop, and only when no opened file's text is held.
    if (!aside_) {
        if (stored_.text) {
            return;  // an opened file's entries are read from it
        }
        // Somewhere on disk, not in a file system held in memory.
        for (const QString& folder :
             {QStandardPaths::writableLocation(QStandardPaths::CacheLocation), QDir::tempPath()}) {
            // The user's cache folder is tried first, then the temporary folder; the first store
            // created is kept.
            if (!folder.isEmpty() && (aside_ = StoredTextAside::create(folder))) {
                break;
            }
        }
        if (!aside_) {
            return;  // a save makes the entry again
        }
        // From here on stored_.text is the aside store, so later calls skip creating one.
        stored_.text = aside_;
    }
    // When stored_.text is a file's text rather than the aside store, nothing is added to it.
    if (stored_.text != aside_) {
        return;
    }
    // When add gives nothing, no entry is recorded and the value is simply gone from memory.
    if (const std::optional<StoredEntry> kept = aside_->add(nodeCacheDataText(value))) {
        stored_.entries[static_cast<std::size_t>(cache)].insert(nodeIndex, *kept);
    }
}

// Maps each list-valued cache to its hash; every other cache gives null, which callers check.
QHash<int, QVariantList>* AppController::rowCache(NodeCache cache) const {
    switch (cache) {
        case NodeCache::ActionStats:
            return &actionStatsByNode_;
        case NodeCache::HandCombos:
            return &handCombosByNode_;
        case NodeCache::HandBuckets:
            return &handBucketsByNode_;
        case NodeCache::SeatCombosOop:
            return &seatHandCombosOopByNode_;
        case NodeCache::SeatCombosIp:
            return &seatHandCombosIpByNode_;
        default:
            return nullptr;
    }
}

bool AppController::nodeCacheHolds(NodeCache cache, int nodeIndex) const {
    // The hand strategy cache holds maps, not lists, so it has no row cache.
    if (cache == NodeCache::HandStrategy) {
        return handStrategyByNode_.contains(nodeIndex);
    }
    const QHash<int, QVariantList>* rows = rowCache(cache);
    return rows && rows->contains(nodeIndex);
}

// Returns false when no stored value exists or the cache has no in-memory hash to fill, as with
// Distributions.
bool AppController::restoreStoredEntry(NodeCache cache, int nodeIndex) const {
    const QVariant value = stored_.value(cache, nodeIndex);
    if (!value.isValid()) {
        return false;
    }
    if (cache == NodeCache::HandStrategy) {
        handStrategyByNode_.insert(nodeIndex, value.toMap());
    } else if (QHash<int, QVariantList>* rows = rowCache(cache)) {
        rows->insert(nodeIndex, value.toList());
    } else {
        return false;
    }
    // A restored entry counts toward the budget like a new one, so it can make other entries go.
    cacheStored(nodeIndex, {cache, {}}, approximateBytes(value));
    return true;
}

// Example: node 12 with bucket "flush draw" gives "12|flush draw"; callers pass the bucket already
// trimmed and lower-cased.
QString AppController::reachKey(int nodeIndex, const QString& bucket) {
    return QString::number(nodeIndex) + QLatin1Char('|') + bucket;
}

void AppController::keepStatsAndCombos(int nodeIndex,
                                       std::shared_ptr<const NodeStatsAndCombos> results) const {
    // Bytes are measured before the pointer is moved into the hash.
    const std::uint64_t bytes = approximateBytes(*results);
    statsAndCombosByNode_.insert(nodeIndex, std::move(results));
    cacheStored(nodeIndex, {NodeCache::StatsAndCombos, {}}, bytes);
}

// Looks in three places in turn: the held result, a result computed ahead by ahead_, then the
// session, which computes while the caller waits.
std::shared_ptr<const NodeStatsAndCombos> AppController::nodeStatsAndCombos(int nodeIndex) const {
    if (const auto it = statsAndCombosByNode_.constFind(nodeIndex);
        it != statsAndCombosByNode_.cend()) {
        return *it;
    }
    std::shared_ptr<const NodeStatsAndCombos> shared;
    if (std::optional<NodeResultsAhead::Result> ready = ahead_->take(nodeIndex)) {
        shared = std::move(*ready);
    } else {
        shared = std::make_shared<const NodeStatsAndCombos>(
            session_.node_stats_and_combos(static_cast<std::uint64_t>(nodeIndex)));
    }
    // Nothing is kept when both halves failed, so the next request tries again.
    if (!shared->stats.ok && !shared->combos.ok) {
        return nullptr;
    }
    keepStatsAndCombos(nodeIndex, shared);
    return shared;
}

// Only live results are computed ahead, and only at decision nodes holding neither the combined
// result nor both row lists made from it.
bool AppController::worthComputingAhead(int nodeIndex) const {
    if (!nodeRecords_ || resultsFromFile_ || nodeIndex < 0 ||
        static_cast<std::size_t>(nodeIndex) >= nodeRecords_->size()) {
        return false;
    }
    const std::size_t node = static_cast<std::size_t>(nodeIndex);
    return nodeRecords_->is_decision(node) && !statsAndCombosByNode_.contains(nodeIndex) &&
           !(actionStatsByNode_.contains(nodeIndex) && handCombosByNode_.contains(nodeIndex));
}

// Queues each child of a decision node that is worth computing, in action order, in one call.
void AppController::computeChildrenAhead(int nodeIndex) const {
    if (!nodeRecords_ || nodeIndex < 0 ||
        static_cast<std::size_t>(nodeIndex) >= nodeRecords_->size()) {
        return;
    }
    const std::size_t at = static_cast<std::size_t>(nodeIndex);
    // Below a deal lies a node per card: the one the user picks is computed
    // ahead while the pointer rests on its card (computeNodeAhead). A dozen
    // cards computed on speculation would hold every core for about a second
    // on a wide flop, just as the page draws the deal.
    if (!nodeRecords_->is_decision(at)) {
        return;
    }
    std::vector<int> children;
    for (std::uint32_t j = 0; j < nodeRecords_->node(at).action_count; ++j) {
        const std::size_t child = nodeRecords_->action(at, j).child;
        // A child index outside the tree is skipped.
        if (child < nodeRecords_->size() && worthComputingAhead(static_cast<int>(child))) {
            children.push_back(static_cast<int>(child));
        }
    }
    ahead_->queue(children);
}

void AppController::computeNodeAhead(int nodeIndex) const {
    if (worthComputingAhead(nodeIndex)) {
        ahead_->queue({nodeIndex});
    }
}

// The combined result goes once each of its halves has either failed or been made into its rows;
// after nodeActionStats alone, the combos half still waits for nodeHandCombos, so the result
// stays.
void AppController::releaseNodeStatsAndCombos(int nodeIndex) const {
    const auto it = statsAndCombosByNode_.constFind(nodeIndex);
    if (it == statsAndCombosByNode_.cend()) {
        return;
    }
    const bool stats = !(*it)->stats.ok || actionStatsByNode_.contains(nodeIndex);
    const bool combos = !(*it)->combos.ok || handCombosByNode_.contains(nodeIndex);
    if (stats && combos) {
        statsAndCombosByNode_.erase(it);
        cacheBudget_.release(nodeIndex, {NodeCache::StatsAndCombos, {}});
        heldMemoryChanged();
    }
}

// Children are queued on every call, a cache hit included, so their work starts while this node is
// shown.
QVariantList AppController::nodeActionStats(int nodeIndex) const {
    if (nodeIndex < 0) {
        return {};
    }
    computeChildrenAhead(nodeIndex);
    if (const auto it = actionStatsByNode_.constFind(nodeIndex); it != actionStatsByNode_.cend()) {
        cacheUsed(nodeIndex);
        return *it;
    }
    // restoreStoredEntry has already put the rows into actionStatsByNode_.
    if (restoreStoredEntry(NodeCache::ActionStats, nodeIndex)) {
        return actionStatsByNode_.value(nodeIndex);
    }
    const std::shared_ptr<const NodeStatsAndCombos> shared = nodeStatsAndCombos(nodeIndex);
    if (!shared || !shared->stats.ok) {
        return {};
    }
    const QVariantList rows = actionStatRows(shared->stats);
    actionStatsByNode_.insert(nodeIndex, rows);
    // The combined result is let go before the rows are counted, so the budget does not hold both
    // for the same half.
    releaseNodeStatsAndCombos(nodeIndex);
    cacheStored(nodeIndex, {NodeCache::ActionStats, {}}, approximateBytes(rows));
    return rows;
}

// Unlike the row queries this one queues no children; the strategy comes straight from the
// session, labelled with the node's actions.
QVariantMap AppController::nodeHandStrategy(int nodeIndex) const {
    if (nodeIndex < 0) {
        return {};
    }
    if (const auto it = handStrategyByNode_.constFind(nodeIndex);
        it != handStrategyByNode_.cend()) {
        cacheUsed(nodeIndex);
        return *it;
    }
    if (restoreStoredEntry(NodeCache::HandStrategy, nodeIndex)) {
        return handStrategyByNode_.value(nodeIndex);
    }
    const HandStrategyResult r = session_.node_hand_strategy(static_cast<std::uint64_t>(nodeIndex));
    // A failed answer is not cached, so asking again asks the session again.
    if (!r.ok) {
        return {};
    }
    const QVariantMap map = handStrategyMap(r, nodeActions(nodeIndex));
    handStrategyByNode_.insert(nodeIndex, map);
    cacheStored(nodeIndex, {NodeCache::HandStrategy, {}}, approximateBytes(map));
    return map;
}

QVariantList AppController::nodeHandCombos(int nodeIndex) const {
    if (nodeIndex < 0) {
        return {};
    }
    computeChildrenAhead(nodeIndex);
    if (const auto it = handCombosByNode_.constFind(nodeIndex); it != handCombosByNode_.cend()) {
        cacheUsed(nodeIndex);
        return *it;
    }
    if (restoreStoredEntry(NodeCache::HandCombos, nodeIndex)) {
        return handCombosByNode_.value(nodeIndex);
    }
    const std::shared_ptr<const NodeStatsAndCombos> shared = nodeStatsAndCombos(nodeIndex);
    if (!shared || !shared->combos.ok) {
        return {};
    }
    const QVariantList rows = handComboRows(shared->combos);
    handCombosByNode_.insert(nodeIndex, rows);
    releaseNodeStatsAndCombos(nodeIndex);
    cacheStored(nodeIndex, {NodeCache::HandCombos, {}}, approximateBytes(rows));
    return rows;
}

// The cache holds bucket names untranslated; each call adds displayName to its own copy, so the
// translation in force at the call is the one shown.
QVariantList AppController::nodeHandBuckets(int nodeIndex) const {
    if (nodeIndex < 0) {
        return {};
    }
    QVariantList rows;
    if (const auto it = handBucketsByNode_.constFind(nodeIndex); it != handBucketsByNode_.cend()) {
        rows = *it;
        cacheUsed(nodeIndex);
    } else if (restoreStoredEntry(NodeCache::HandBuckets, nodeIndex)) {
        rows = handBucketsByNode_.value(nodeIndex);
    } else {
        const HandBucketsResult r =
            session_.node_hand_buckets(static_cast<std::uint64_t>(nodeIndex));
        if (!r.ok) {
            return {};
        }
        rows = handBucketRows(r);
        handBucketsByNode_.insert(nodeIndex, rows);
        cacheStored(nodeIndex, {NodeCache::HandBuckets, {}}, approximateBytes(rows));
    }
    // rows is a copy, so adding displayName leaves the cached list as it was.
    for (QVariant& row : rows) {
        QVariantMap map = row.toMap();
        map["displayName"] = QCoreApplication::translate(
            "HandBuckets", map.value("name").toString().toUtf8().constData());
        row = map;
    }
    return rows;
}

// Not cached: each call asks the session, and the map takes each card's text to its action index.
QVariantMap AppController::nodeChanceCardClasses(int nodeIndex) const {
    if (nodeIndex < 0) {
        return {{"ok", false}};
    }
    const ChanceCardClassesResult r =
        session_.node_chance_card_classes(static_cast<std::uint64_t>(nodeIndex));
    if (!r.ok) {
        return {{"ok", false}};
    }
    QVariantMap classes;
    for (const ChanceCardClass& c : r.classes) {
        classes.insert(qtext(c.card), static_cast<int>(c.action));
    }
    return {{"ok", true}, {"classes", classes}};
}

// The session is asked first on every call, and a live answer replaces the cached rows; held or
// stored rows are used only when the session gives none.
QVariantList AppController::nodeSeatHandCombos(int nodeIndex, const QString& player) const {
    if (nodeIndex < 0) {
        return {};
    }
    const bool ip = isIp(player);
    auto& cache = ip ? seatHandCombosIpByNode_ : seatHandCombosOopByNode_;
    const NodeCache which = ip ? NodeCache::SeatCombosIp : NodeCache::SeatCombosOop;
    const HandCombosResult r =
        session_.node_seat_hand_combos(static_cast<std::uint64_t>(nodeIndex), ip);
    if (!r.ok) {
        if (cache.contains(nodeIndex)) {
            cacheUsed(nodeIndex);
        } else {
            restoreStoredEntry(which, nodeIndex);
        }
        // Empty when the node has neither held nor stored rows.
        return cache.value(nodeIndex);
    }
    const QVariantList rows = seatHandComboRows(r);
    cache.insert(nodeIndex, rows);
    cacheStored(nodeIndex, {which, {}}, approximateBytes(rows));
    return rows;
}

// Session EVs are divided by 100, so 250 becomes 2.5; without a live answer the EVs come from the
// node's combo rows.
QVariantList AppController::nodePocketActionEvs(int nodeIndex, const QString& player,
                                                const QString& c1, const QString& c2) const {
    if (nodeIndex < 0) {
        return {};
    }
    const PocketActionEvsResult r = session_.node_pocket_action_evs(
        static_cast<std::uint64_t>(nodeIndex), isIp(player), c1.toStdString(), c2.toStdString());
    if (r.ok) {
        QVariantList evs;
        for (const double ev : r.evs) {
            evs.append(ev / 100.0);
        }
        return evs;
    }
    const QString a = c1.trimmed().toLower(), b = c2.trimmed().toLower();
    // Only stored rows are brought back here; nothing is computed.
    if (!handCombosByNode_.contains(nodeIndex)) {
        restoreStoredEntry(NodeCache::HandCombos, nodeIndex);
    }
    for (const QVariant& row : handCombosByNode_.value(nodeIndex)) {
        const QVariantMap m = row.toMap();
        const QString r1 = m.value("c1").toString().trimmed().toLower();
        const QString r2 = m.value("c2").toString().trimmed().toLower();
        // Cards match in either order, without regard to spaces or case.
        if ((r1 == a && r2 == b) || (r1 == b && r2 == a)) {
            return m.value("actionEvs").toList();
        }
    }
    return {};
}

// Builds the node's strategy with per-class weights and action probabilities taken from its combo
// rows, keeping only combos in bucketName when it is not empty; each node and bucket pair is
// cached on its own.
QVariantMap AppController::nodeHandStrategyReach169(int nodeIndex,
                                                    const QString& bucketName) const {
    if (nodeIndex < 0) {
        return {};
    }
    const QString filter = bucketName.trimmed().toLower();
    const QString key = reachKey(nodeIndex, filter);
    if (const auto it = reach169ByKey_.constFind(key); it != reach169ByKey_.cend()) {
        cacheUsed(nodeIndex);
        return *it;
    }
    QVariantMap base = nodeHandStrategy(nodeIndex);
    // When the strategy has no action list, the first counted row's probabilities set the number
    // of actions.
    int actions = base.value("actionTypeList").toList().size();
    // The node's combo rows, cached by nodeHandCombos. Cached rows came from
    // the solved state the session holds now (every change of it clears the
    // caches) or, with none held, from a project file; either way they are
    // the rows the session would give.
    const QVariantList combos = nodeHandCombos(nodeIndex);
    // The entry is the node's strategy with two of its keys replaced, and
    // counts what it adds to it: the node's entries go together.
    const auto keep = [&](const QVariantMap& entry) {
        reach169ByKey_.insert(key, entry);
        cacheStored(nodeIndex, {NodeCache::StrategyByBucket, filter},
                    approximateBytesBeside(entry, handStrategyByNode_.value(nodeIndex)));
    };
    // With no combo rows held, the strategy itself is kept and returned under this key.
    if (!handCombosByNode_.contains(nodeIndex)) {
        keep(base);
        return base;
    }
    QVariantList rows;
    for (const QVariant& row : combos) {
        const QVariantMap m = row.toMap();
        // Rows whose card texts are shorter than two characters are left out before any are
        // counted.
        if (m.value("c1").toString().size() >= 2 && m.value("c2").toString().size() >= 2) {
            rows.append(row);
        }
    }
    struct ClassSums {
        double weight = 0.0;
        int count = 0;
        QVector<double> probs;
    };
    QHash<QString, ClassSums> sums;
    for (const QVariant& row : rows) {
        const QVariantMap m = row.toMap();
        if (!filter.isEmpty()) {
            bool inBucket = false;
            for (const QVariant& b : m.value("buckets").toList()) {
                // Bucket names match after trimming and lower-casing.
                inBucket = inBucket || b.toString().trimmed().toLower() == filter;
            }
            if (!inBucket) {
                continue;
            }
        }
        const QString label = handClassLabel169(m.value("c1").toString(), m.value("c2").toString());
        double w = m.value("weight").toDouble();
        // Combos with no class label or a weight that is not finite and above 0 add nothing.
        if (label.isEmpty() || !std::isfinite(w) || !(w > 0.0)) {
            continue;
        }
        // Weights above 1 count as 1.
        w = std::min(w, 1.0);
        const QVariantList probs = m.value("actionProbs").toList();
        if (actions < 1) {
            actions = probs.size();
            if (actions < 1) {
                continue;
            }
        }
        ClassSums& s = sums[label];
        if (s.probs.size() < actions) {
            s.probs.resize(actions);
        }
        s.weight += w;
        s.count += 1;
        // Probabilities that are not finite or not above 0 add nothing to the weighted sums.
        for (int a = 0; a < actions && a < probs.size(); ++a) {
            const double p = probs[a].toDouble();
            if (std::isfinite(p) && p > 0.0) {
                s.probs[a] += p * w;
            }
        }
    }
    QVariantMap weights, actionProbs;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const ClassSums& s = it.value();
        if (s.count < 1) {
            continue;
        }
        // The class weight is the mean over its combos. Example: weights 1 and 0.5 give 0.75;
        // probabilities [0.2, 0.8] and [1, 0] sum to [0.7, 0.8], divided by 1.5 give about [0.467,
        // 0.533].
        weights.insert(it.key(), s.weight / s.count);
        if (s.weight > 0.0 && !s.probs.isEmpty()) {
            QVector<double> q(s.probs.size());
            double total = 0.0;
            for (int a = 0; a < q.size(); ++a) {
                q[a] = s.probs[a] / s.weight;
                if (!std::isfinite(q[a]) || !(q[a] > 0.0)) {
                    q[a] = 0.0;
                }
                total += q[a];
            }
            QVariantList list;
            for (const double v : q) {
                // The values are scaled to sum to 1; when every value is 0 they stay 0.
                list.append(total > 0.0 ? v / total : v);
            }
            actionProbs.insert(it.key(), list);
        }
    }
    // With a filter both keys are replaced even when empty, so a bucket with no hands shows none;
    // unfiltered with no classes, the strategy's own keys stay.
    if (!filter.isEmpty() || !weights.isEmpty() || !actionProbs.isEmpty()) {
        base["weights"] = weights;
        base["actionProbs"] = actionProbs;
    }
    keep(base);
    return base;
}

// Answers asynchronously: the first request queues the work and returns a pending map,
// handDistributions169Ready follows, and the next request returns the cached map.
QVariantMap AppController::nodeHandDistributions169(int nodeIndex) {
    QVariantMap map{{"ok", false},
                    {"pending", false},
                    {"nodeIndex", nodeIndex},
                    {"oopHands", QVariantList()},
                    {"ipHands", QVariantList()},
                    {"evOop", QVariantList()},
                    {"evIp", QVariantList()},
                    {"equityOop", QVariantList()},
                    {"equityIp", QVariantList()},
                    {"error", QString()}};
    if (nodeIndex < 0) {
        map["error"] = QStringLiteral("Invalid node index.");
        return map;
    }
    if (const auto it = distributionsByNode_.constFind(nodeIndex);
        it != distributionsByNode_.cend()) {
        cacheUsed(nodeIndex);
        return *it;
    }
    // A computation that failed is told once; asking again tries again.
    if (failedDistributions_.remove(nodeIndex)) {
        return map;
    }
    map["pending"] = true;
    map["error"] = QStringLiteral("Computing\u2026");
    if (pendingDistributions_.contains(nodeIndex)) {
        // A request for a node already waiting moves it to the front of the pool.
        distributionsPool_->raise(nodeIndex);  // still waiting: it goes first now
        return map;
    }
    pendingDistributions_.insert(nodeIndex);
    // The cache epoch at queuing time travels with the work, so an answer arriving after the
    // caches were cleared can be recognised.
    const std::uint64_t epoch = cacheEpoch_;
    const SolveSession* session = &session_;
    // A query set in the environment is used in place of the session's own.
    const auto query = environment_.handDistributions;
    // The answer comes back through the delivery gate, like the solve's
    // reports: one lock orders every hand-off to this thread.
    const auto compute = [session, query, nodeIndex] {
        QVariantMap result{{"ok", false},
                           {"pending", false},
                           {"nodeIndex", nodeIndex},
                           {"hands", QVariantList()},
                           {"evOop", QVariantList()},
                           {"evIp", QVariantList()},
                           {"equityOop", QVariantList()},
                           {"equityIp", QVariantList()},
                           {"error", QString()}};
        const auto node = static_cast<std::uint64_t>(nodeIndex);
        const HandDistributionsResult r =
            query ? query(*session, node) : session->node_hand_distributions(node);
        if (!r.ok) {
            result["error"] = QStringLiteral("Distributions unavailable (no live solve state).");
            return result;
        }
        const auto chips = [](const std::vector<double>& values) {
            QVariantList list;
            for (const double v : values) {
                list.append(v / 100.0);
            }
            return list;
        };
        const auto plain = [](const std::vector<double>& values) {
            QVariantList list;
            for (const double v : values) {
                list.append(v);
            }
            return list;
        };
        result["oopHands"] = texts(r.oop_hands);
        result["ipHands"] = texts(r.ip_hands);
        result["evOop"] = chips(r.oop_ev);
        result["evIp"] = chips(r.ip_ev);
        result["equityOop"] = plain(r.oop_equity);
        result["equityIp"] = plain(r.ip_equity);
        result["ok"] = true;
        return result;
    };
    // Any exception thrown by compute is caught on the pool thread and leaves result empty, which
    // onDistributionsFinished records as a failure.
    distributionsPool_->queue(nodeIndex, [this, gate = gate_, compute, nodeIndex, epoch] {
        std::optional<QVariantMap> result;
        try {
            result = compute();
        } catch (const std::exception& e) {
            qWarning().noquote() << "Distributions of node" << nodeIndex << "failed:" << e.what();
        } catch (...) {
            qWarning().noquote() << "Distributions of node" << nodeIndex << "failed";
        }
        // The outcome is handed back through the gate so onDistributionsFinished runs on the
        // controller's thread.
        gate->post([this, nodeIndex, epoch, result = std::move(result)] {
            onDistributionsFinished(nodeIndex, epoch, result);
        });
    });
    return map;
}

void AppController::onDistributionsFinished(int nodeIndex, std::uint64_t cacheEpoch,
                                            const std::optional<QVariantMap>& result) {
    // A stale answer changes neither the caches nor the pending set.
    if (cacheEpoch != cacheEpoch_) {
        return;  // the caches were cleared meanwhile: this answer belongs to nothing shown
    }
    pendingDistributions_.remove(nodeIndex);
    // A map with ok false from the session still counts as an answer and is cached; only a thrown
    // exception marks the node failed.
    if (result) {
        distributionsByNode_.insert(nodeIndex, *result);
        cacheStored(nodeIndex, {NodeCache::Distributions, {}}, approximateBytes(*result));
    } else {
        failedDistributions_.insert(nodeIndex);
    }
    // Emitted on success and failure alike, so the page asks again and gets either the map or the
    // one-time failure.
    emit handDistributions169Ready(nodeIndex);
}

}  // namespace quendal_app
