// Node locks as the user gives them (one hand class at a time) turned into
// per-hand strategies of the acting seat.
#pragma once

#include "core/game.h"
#include "session/solve_records.h"

#include <cstdint>
#include <vector>

namespace quendal_app {

// Groups the records by node and class (a later record replaces an earlier
// one), drops what does not fit its node, and locks every decision node with
// at least one locked hand; unlocked hands of such a node stay free (-1).
void apply_solve_node_locks(quendal::Game& game, const std::vector<SolveNodeLock>& locks);

// The memory a solve takes for one locked node, counted before any of it is
// built: its `records` lock records, holding `values` probabilities in all,
// as the solve is handed them, what their expansion holds meanwhile, and the
// strategy of `actions` by `hands` (the acting seat's) the game keeps.
std::uint64_t locked_node_bytes(std::uint64_t records, std::uint64_t values, std::uint64_t actions,
                                std::uint64_t hands);

}  // namespace quendal_app
