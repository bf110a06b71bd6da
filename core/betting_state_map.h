// Values kept by betting state: a table of open addressing for the counts
// that visit a state a great many times. A slot's hash sits in a block of
// its own, apart from its key and value: a lookup that finds nothing, the
// most common kind, reads that small block alone.
#pragma once

#include "core/betting_state.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quendal {

template <class Value>
class BettingStateMap {
public:
    // `first_slots` a power of two.
    explicit BettingStateMap(std::size_t first_slots = 1024)
        : tags_(first_slots), entries_(first_slots) {}

    const Value* find(const BettingState& key) const {
        const std::uint64_t hash = hash_(key);
        const std::uint64_t tag = tag_of(hash);
        for (std::size_t i = hash & mask(); tags_[i] != kFree; i = (i + 1) & mask()) {
            if (tags_[i] == tag && entries_[i].key == key) {
                return &entries_[i].value;
            }
        }
        return nullptr;
    }

    void put(const BettingState& key, const Value& value) {
        if (2 * (size_ + 1) > tags_.size()) {
            grow();
        }
        const std::uint64_t hash = hash_(key);
        const std::uint64_t tag = tag_of(hash);
        std::size_t i = hash & mask();
        for (; tags_[i] != kFree; i = (i + 1) & mask()) {
            if (tags_[i] == tag && entries_[i].key == key) {
                entries_[i].value = value;
                return;
            }
        }
        tags_[i] = tag;
        entries_[i] = {key, value};
        ++size_;
    }

    std::size_t size() const { return size_; }

    // Keeps only the entries whose values `keep` holds.
    template <class Keep>
    void keep_if(const Keep& keep) {
        std::vector<Entry> kept;
        for (std::size_t i = 0; i < tags_.size(); ++i) {
            if (tags_[i] != kFree && keep(entries_[i].value)) {
                kept.push_back(entries_[i]);
            }
        }
        std::fill(tags_.begin(), tags_.end(), kFree);
        size_ = 0;
        for (const Entry& entry : kept) {
            put(entry.key, entry.value);
        }
    }

    template <class Visit>
    void for_each_value(const Visit& visit) const {
        for (std::size_t i = 0; i < tags_.size(); ++i) {
            if (tags_[i] != kFree) {
                visit(entries_[i].value);
            }
        }
    }

private:
    static constexpr std::uint64_t kFree = 0;

    struct Entry {
        BettingState key;
        Value value{};
    };

    // Never kFree.
    static std::uint64_t tag_of(std::uint64_t hash) { return hash | 1; }
    std::size_t mask() const { return tags_.size() - 1; }

    void grow() {
        std::vector<std::uint64_t> old_tags(tags_.size() * 2, kFree);
        std::vector<Entry> old_entries(entries_.size() * 2);
        old_tags.swap(tags_);
        old_entries.swap(entries_);
        size_ = 0;
        for (std::size_t i = 0; i < old_tags.size(); ++i) {
            if (old_tags[i] != kFree) {
                put(old_entries[i].key, old_entries[i].value);
            }
        }
    }

    BettingStateHash hash_;
    std::vector<std::uint64_t> tags_;
    std::vector<Entry> entries_;
    std::size_t size_ = 0;
};

}  // namespace quendal
