// The memory a solve takes for the node locks it is given.
#pragma once

#include "app/node_lock_table.h"
#include "app/node_records.h"
#include "core/pocket.h"

#include <cstdint>

namespace quendal_app {

// What a solve handed the table's locks takes for them, from figures known
// before any of it is built: every node's records, the node's actions and
// acting seat as `tree` (the solve's tree; may be null) has them, and the
// seats' `hands`. A node `tree` does not hold counts the actions of its
// longest record and the seat with more hands.
std::uint64_t nodeLockMemoryBytes(const NodeLockTable& locks, const NodeRecords* tree,
                                  const quendal::PerSeat<std::size_t>& hands);

}  // namespace quendal_app
