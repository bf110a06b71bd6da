// What the per-node query caches hold, entry by entry: the bytes of each
// entry a node keeps and which nodes to drop, least recently used first,
// once they hold more than their budget.
#pragma once

#include "app/node_cache.h"
#include "session/hand_queries.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace quendal_app {

// One entry a query keeps for a node; `bucket` names the hand bucket of a
// strategy by bucket.
struct NodeCacheEntry {
    NodeCache cache;
    QString bucket;
    bool operator==(const NodeCacheEntry&) const = default;
};

class NodeCacheBudget {
public:
    explicit NodeCacheBudget(std::uint64_t budgetBytes) : budget_(budgetBytes) {}

    // The node was asked for: it is now the most recently used.
    void touch(int node);
    // The node's entry now takes `bytes`, in place of what it took before;
    // the node is now the most recently used.
    void hold(int node, const NodeCacheEntry& entry, std::uint64_t bytes);
    // The node's entry was let go.
    void release(int node, const NodeCacheEntry& entry);
    // The nodes whose entries to drop, least recently used first, until
    // what is held fits the budget, each with its entries; never `keep`.
    // They are forgotten here.
    std::vector<std::pair<int, std::vector<NodeCacheEntry>>> overBudget(int keep);
    void clear();

    std::uint64_t bytes() const { return total_; }
    std::uint64_t budget() const { return budget_; }

private:
    struct Node {
        std::vector<std::pair<NodeCacheEntry, std::uint64_t>> entries;
        std::uint64_t used = 0;
    };
    std::uint64_t budget_;
    std::uint64_t total_ = 0;
    std::uint64_t clock_ = 0;
    std::unordered_map<int, Node> nodes_;
    std::map<std::uint64_t, int> byUse_;  // last use → node
};

// About what a value as the caches keep it takes in memory: the variant, and
// for texts, lists and maps what they hold.
std::uint64_t approximateBytes(const QVariant& value);
// About what `value` adds to memory beside `shared`, a value it was made
// from: the parts of it that share their data with the part of `shared` at
// the same place (Qt's implicit sharing) take nothing more.
std::uint64_t approximateBytesBeside(const QVariant& value, const QVariant& shared);
// About what the session's statistics and combos of a node take in memory.
std::uint64_t approximateBytes(const NodeStatsAndCombos& results);

}  // namespace quendal_app
