// What the part of a tree below a node depends on, cards aside: the betting
// so far (street, actor, stacks, bet level, what was done last) and, once
// the turn is dealt and the river not, how many river cards are dealt.
// Nodes of one state have subtrees of one shape.
#pragma once

#include "core/action_plan.h"
#include "core/tree_config.h"

#include <algorithm>
#include <cstdint>

namespace quendal {

struct BettingState {
    std::int32_t matched = 0;
    std::int32_t stack_oop = 0;
    std::int32_t stack_ip = 0;
    std::int32_t bet_level = 0;
    std::int32_t raises = 0;  // counted up to the highest cap of a chip raise
    std::uint8_t type = 0;
    std::uint8_t street = 0;
    std::uint8_t player = 0;
    std::uint8_t allin_runout = 0;
    std::uint8_t last_action = 0;  // bets, raises and all-ins alike
    std::uint8_t oop_called = 0;
    std::uint8_t facing_allin = 0;
    std::uint8_t river_cards = 0;

    friend bool operator==(const BettingState&, const BettingState&) = default;
};

struct BettingStateHash {
    static std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
        h ^= v;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return h;
    }
    std::size_t operator()(const BettingState& s) const {
        std::uint64_t h =
            mix(std::uint32_t(s.matched), std::uint64_t(std::uint32_t(s.stack_oop)) << 32);
        h = mix(h, (std::uint64_t(std::uint32_t(s.stack_ip)) << 32) | std::uint32_t(s.bet_level));
        h = mix(h, (std::uint64_t(std::uint32_t(s.raises)) << 32) | (std::uint64_t(s.type) << 24) |
                       (std::uint64_t(s.street) << 16) | (std::uint64_t(s.player) << 8) |
                       s.allin_runout);
        h = mix(h, (std::uint64_t(s.last_action) << 24) | (std::uint64_t(s.oop_called) << 16) |
                       (std::uint64_t(s.facing_allin) << 8) | s.river_cards);
        return static_cast<std::size_t>(h);
    }
};

// The state of a node reached with `context`; raises counted up to
// `raise_cap`.
inline BettingState betting_state_of(const PlanNode& node, const PlanBuildContext& context,
                                     std::int32_t raise_cap, std::uint8_t river_cards) {
    BettingState s;
    s.matched = node.matched;
    s.stack_oop = context.stack_oop;
    s.stack_ip = context.stack_ip;
    s.bet_level = context.bet_level;
    s.raises = std::min(context.raises, raise_cap);
    s.type = node.type;
    s.street = node.street;
    s.player = node.player;
    s.allin_runout = node.allin_runout;
    s.last_action =
        is_sized_action(context.last_action) ? std::uint8_t{kRaise} : context.last_action;
    s.oop_called = context.oop_called;
    s.facing_allin = context.facing_allin;
    s.river_cards = river_cards;
    return s;
}

// Raises counted past this change nothing more: the highest cap of a chip
// raise size.
inline std::int32_t raise_count_that_matters(const TreeConfig& config) {
    std::int32_t most = 0;
    for (const StreetConfig* street : {&config.flop, &config.turn, &config.river}) {
        for (const StreetSizes* seat : {&street->oop, &street->ip}) {
            for (const BetSize& size : seat->raises) {
                most = std::max(most, size.kind == kChips ? size.raise_cap : 0);
            }
        }
    }
    return most;
}

}  // namespace quendal
