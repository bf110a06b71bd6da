// What the per-node query caches hold, node by node: the bytes of each
// node's entries and which nodes to drop, least recently used first, once
// they hold more than their budget.
#pragma once

#include <QVariant>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace quendal_app {

class NodeCacheBudget {
public:
    explicit NodeCacheBudget(std::uint64_t budgetBytes) : budget_(budgetBytes) {}

    // The node was asked for: it is now the most recently used.
    void touch(int node);
    // `bytes` more are held for the node, now the most recently used.
    void add(int node, std::uint64_t bytes);
    // The nodes whose entries to drop, least recently used first, until what
    // is held fits the budget; never `keep`. They are forgotten here.
    std::vector<int> overBudget(int keep);
    void forget(int node);
    void clear();

    std::uint64_t bytes() const { return total_; }
    std::uint64_t budget() const { return budget_; }

private:
    struct Entry {
        std::uint64_t bytes = 0;
        std::uint64_t used = 0;
    };
    std::uint64_t budget_;
    std::uint64_t total_ = 0;
    std::uint64_t clock_ = 0;
    std::unordered_map<int, Entry> nodes_;
    std::map<std::uint64_t, int> byUse_;  // last use → node
};

// About what a value as the caches keep it takes in memory: the variant, and
// for texts, lists and maps what they hold.
std::uint64_t approximateBytes(const QVariant& value);

}  // namespace quendal_app
