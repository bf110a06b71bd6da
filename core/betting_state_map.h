// Values kept by betting state: a table of open addressing, its slots in one
// block, for the counts that visit a state a great many times.
#pragma once

#include "core/betting_state.h"

#include <cstddef>
#include <vector>

namespace quendal {

template <class Value>
class BettingStateMap {
public:
    BettingStateMap() : slots_(kFirstSlots) {}

    const Value* find(const BettingState& key) const {
        for (std::size_t i = hash_(key) & mask(); !empty(slots_[i]); i = (i + 1) & mask()) {
            if (slots_[i].key == key) {
                return &slots_[i].value;
            }
        }
        return nullptr;
    }

    void put(const BettingState& key, const Value& value) {
        if (2 * (size_ + 1) > slots_.size()) {
            grow();
        }
        std::size_t i = hash_(key) & mask();
        for (; !empty(slots_[i]); i = (i + 1) & mask()) {
            if (slots_[i].key == key) {
                slots_[i].value = value;
                return;
            }
        }
        slots_[i] = {key, value};
        ++size_;
    }

    std::size_t size() const { return size_; }

    // Keeps only the entries whose values `keep` holds.
    template <class Keep>
    void keep_if(const Keep& keep) {
        std::vector<Slot> old(slots_.size());
        old.swap(slots_);
        size_ = 0;
        for (const Slot& slot : old) {
            if (!empty(slot) && keep(slot.value)) {
                put(slot.key, slot.value);
            }
        }
    }

    template <class Visit>
    void for_each_value(const Visit& visit) const {
        for (const Slot& slot : slots_) {
            if (!empty(slot)) {
                visit(slot.value);
            }
        }
    }

private:
    // No node has this type: it marks a free slot.
    static constexpr std::uint8_t kFree = 0xff;
    static constexpr std::size_t kFirstSlots = 1024;

    struct Slot {
        BettingState key{.type = kFree};
        Value value{};
    };

    static bool empty(const Slot& slot) { return slot.key.type == kFree; }
    std::size_t mask() const { return slots_.size() - 1; }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        size_ = 0;
        for (const Slot& slot : old) {
            if (!empty(slot)) {
                put(slot.key, slot.value);
            }
        }
    }

    BettingStateHash hash_;
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace quendal
