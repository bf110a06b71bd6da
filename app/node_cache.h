// The caches in which the node queries keep what they answered, node by node.
#pragma once

#include <cstdint>

namespace quendal_app {

enum class NodeCache : std::uint8_t {
    // Those a project file keeps, in the order it writes them.
    HandStrategy,
    ActionStats,
    HandCombos,
    HandBuckets,
    SeatCombosOop,
    SeatCombosIp,
    // Those only the program keeps: the strategy of one hand bucket, the
    // distributions, and the statistics and combos computed together until
    // both are turned into rows.
    StrategyByBucket,
    Distributions,
    StatsAndCombos,
};

// The caches a project file keeps are the first ones.
constexpr int kSavedNodeCaches = 6;

}  // namespace quendal_app
