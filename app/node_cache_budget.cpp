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

void NodeCacheBudget::add(int node, std::uint64_t bytes) {
    Entry& entry = nodes_[node];
    if (entry.used != 0) {
        byUse_.erase(entry.used);
    }
    entry.bytes += bytes;
    entry.used = ++clock_;
    byUse_.emplace(entry.used, node);
    total_ += bytes;
}

std::vector<int> NodeCacheBudget::overBudget(int keep) {
    std::vector<int> dropped;
    for (auto it = byUse_.begin(); total_ > budget_ && it != byUse_.end();) {
        const int node = it->second;
        if (node == keep) {
            ++it;
            continue;
        }
        total_ -= nodes_[node].bytes;
        nodes_.erase(node);
        it = byUse_.erase(it);
        dropped.push_back(node);
    }
    return dropped;
}

void NodeCacheBudget::forget(int node) {
    const auto it = nodes_.find(node);
    if (it == nodes_.end()) {
        return;
    }
    total_ -= it->second.bytes;
    byUse_.erase(it->second.used);
    nodes_.erase(it);
}

void NodeCacheBudget::clear() {
    nodes_.clear();
    byUse_.clear();
    total_ = 0;
}

std::uint64_t approximateBytes(const QVariant& value) {
    // A variant, and a node of a map or an entry of a list around it.
    constexpr std::uint64_t kVariant = 32;
    constexpr std::uint64_t kMapEntry = 48;
    switch (value.typeId()) {
        case QMetaType::QString:
            return kVariant + 32 + 2 * static_cast<std::uint64_t>(value.toString().size());
        case QMetaType::QVariantList: {
            std::uint64_t bytes = kVariant + 32;
            for (const QVariant& item : value.toList()) {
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

}  // namespace quendal_app
