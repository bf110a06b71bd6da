// Whether a project file's nodes are the tree its stored solve settings give:
// a re-solve of the file solves those settings, and the file's locks and
// queries name nodes of the file's tree.
#pragma once

#include "app/node_records.h"
#include "session/solve_records.h"

#include <QString>

namespace quendal_app {

// Empty when `records` (at least one node) are, node for node, the records a
// solve of `config` gives (the node count; the root's stack; each node's
// kind, player, deal, pot, amounts invested, actions' texts and child
// indices), else the first difference in English, the count's before any
// node's. The tree is walked, never built, and the walk stops once it
// passes the file's count.
QString treeShapeDifference(const SolveConfig& config, const NodeRecords& records);

}  // namespace quendal_app
