/*
 * Tracks the bytes that each node's cache entries hold, and the order in which nodes were last
 * used, so overBudget can name the nodes to drop once total_ passes budget_. Each touch or hold
 * gives a node a new stamp from clock_. byUse_ maps each stamp to its node, and nodes_ keeps the
 * node's stamp and entries, so the two must change together. The approximateBytes functions size
 * cached values with fixed costs.
 */
#include "app/node_cache_budget.h"

#include <QVariantList>
#include <QVariantMap>

namespace quendal_app {

void NodeCacheBudget::touch(int node) {
    const auto it = nodes_.find(node);
    if (it == nodes_.end()) {
        return;
    }
    byUse_.erase(it->second.used);
    it->second.used = ++clock_;
    byUse_.emplace(it->second.used, node);
}

void NodeCacheBudget::hold(int node, const NodeCacheEntry& entry, std::uint64_t bytes) {
    Node& held = nodes_[node];
    // A used of 0 marks a node just added, which has no byUse_ entry to remove yet.
    if (held.used != 0) {
        byUse_.erase(held.used);
    }
    held.used = ++clock_;
    byUse_.emplace(held.used, node);
    for (auto& [e, b] : held.entries) {
        if (e == entry) {
            // Holding an entry again swaps its old size for the new one: held at 100, then at 40,
            // total_ falls by 60.
            total_ = total_ - b + bytes;
            b = bytes;
            return;
        }
    }
    held.entries.emplace_back(entry, bytes);
    total_ += bytes;
}

void NodeCacheBudget::release(int node, const NodeCacheEntry& entry) {
    const auto it = nodes_.find(node);
    if (it == nodes_.end()) {
        return;
    }
    auto& entries = it->second.entries;
    for (auto e = entries.begin(); e != entries.end(); ++e) {
        if (e->first == entry) {
            total_ -= e->second;
            entries.erase(e);
            break;
        }
    }
    // A node left with no entries leaves both maps, so overBudget never meets an empty node.
    if (entries.empty()) {
        byUse_.erase(it->second.used);
        nodes_.erase(it);
    }
}

std::vector<std::pair<int, std::vector<NodeCacheEntry>>> NodeCacheBudget::overBudget(int keep) {
    std::vector<std::pair<int, std::vector<NodeCacheEntry>>> dropped;
    // Stops once total_ is within budget_. Because keep is skipped, the loop can end with total_
    // still over when keep alone holds too much.
    for (auto it = byUse_.begin(); total_ > budget_ && it != byUse_.end();) {
        const int node = it->second;
        if (node == keep) {
            ++it;
            continue;
        }
        std::vector<NodeCacheEntry> entries;
        for (const auto& [entry, bytes] : nodes_[node].entries) {
            total_ -= bytes;
            entries.push_back(entry);
        }
        // A node is dropped whole, and its entries are returned so the caller can free what they
        // held.
        nodes_.erase(node);
        it = byUse_.erase(it);
        dropped.emplace_back(node, std::move(entries));
    }
    return dropped;
}

void NodeCacheBudget::clear() {
    nodes_.clear();
    byUse_.clear();
    total_ = 0;
}

namespace {

// A variant, and a node of a map or an entry of a list around it.
constexpr std::uint64_t kVariant = 32;
constexpr std::uint64_t kMapEntry = 64;

}  // namespace

// A string costs 32 bytes over its variant plus 2 per UTF-16 unit, so "abc" gives 32+32+6 = 70.
// Other types cost a bare variant.
std::uint64_t approximateBytes(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QString:
            return kVariant + 32 + 2 * static_cast<std::uint64_t>(value.toString().size());
        case QMetaType::QVariantList: {
            // A list keeps room for more items than it holds.
            const QVariantList list = value.toList();
            // Each unused slot costs a variant: capacity 8 holding 5 adds 3 × 32 = 96.
            std::uint64_t bytes =
                kVariant + 32 +
                static_cast<std::uint64_t>(list.capacity() - list.size()) * kVariant;
            for (const QVariant& item : list) {
                bytes += approximateBytes(item);
            }
            return bytes;
        }
        case QMetaType::QVariantMap: {
            std::uint64_t bytes = kVariant + 32;
            const QVariantMap map = value.toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                bytes += kMapEntry + 32 + 2 * static_cast<std::uint64_t>(it.key().size()) +
                         approximateBytes(it.value());
            }
            return bytes;
        }
        default:
            return kVariant;
    }
}

// Counts only what value does not share with shared. An implicitly shared string, list or map
// costs just its variant. A map is compared key by key, and a key missing from shared yields an
// invalid variant, so its value counts in full.
std::uint64_t approximateBytesBeside(const QVariant& value, const QVariant& shared) {
    if (value.typeId() != shared.typeId()) {
        return approximateBytes(value);
    }
    switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString().isSharedWith(shared.toString()) ? kVariant
                                                                    : approximateBytes(value);
        case QMetaType::QVariantList: {
            const QVariantList list = value.toList();
            return list.isSharedWith(shared.toList()) ? kVariant : approximateBytes(value);
        }
        case QMetaType::QVariantMap: {
            const QVariantMap map = value.toMap();
            const QVariantMap other = shared.toMap();
            if (map.isSharedWith(other)) {
                return kVariant;
            }
            std::uint64_t bytes = kVariant + 32;
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                bytes += kMapEntry + 32 + 2 * static_cast<std::uint64_t>(it.key().size()) +
                         approximateBytesBeside(it.value(), other.value(it.key()));
            }
            return bytes;
        }
        default:
            return kVariant;
    }
}

std::uint64_t approximateBytes(const NodeStatsAndCombos& results) {
    // A block on the heap costs its bookkeeping besides what it holds.
    constexpr std::uint64_t kBlock = 16;
    // Sizes a block by capacity, not size, and a vector that never allocated costs nothing.
    const auto vector = [](const auto& v) {
        return v.capacity() == 0 ? 0 : kBlock + v.capacity() * sizeof(v[0]);
    };
    const auto texts = [&](const std::vector<std::string>& v) {
        std::uint64_t bytes = vector(v);
        for (const std::string& s : v) {
            // Strings of capacity 15 or less are taken to fit inside the std::string itself.
            // Longer ones cost a block plus capacity and the terminator.
            bytes += s.capacity() > 15 ? kBlock + s.capacity() + 1 : 0;
        }
        return bytes;
    };
    const ActionStatsResult& s = results.stats;
    std::uint64_t bytes = kBlock + sizeof(results) + texts(s.labels) + texts(s.codes) +
                          vector(s.frequency) + vector(s.combos) + vector(s.equity) + vector(s.ev) +
                          vector(results.combos.rows);
    for (const HandComboRecord& r : results.combos.rows) {
        bytes += vector(r.action_evs) + texts(r.buckets) + vector(r.action_probs);
    }
    return bytes;
}

}  // namespace quendal_app
