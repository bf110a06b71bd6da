// The node locks the user set, by node and 169-class hand label.
#pragma once

#include "session/solve_records.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <vector>

namespace quendal_app {

struct NodeLockRecord {
    QVector<float> actionProbs;  // one weight per action, or empty
    int actionIndex = 0;         // single-action form when the list is empty
    double actionProb = 1.0;

    bool operator==(const NodeLockRecord&) const = default;
};

using NodeLockTable = QHash<int, QHash<QString, NodeLockRecord>>;

// The rows of one node's locks, as `nodeLocks` gives them to QML.
QVariantList nodeLockRows(const NodeLockTable& locks, int nodeIndex);

// The record is one a solve is given: it holds probabilities or an action.
// (Nodes below 0 are never given.)
inline bool givenToSolve(const NodeLockRecord& record) {
    return !record.actionProbs.isEmpty() || record.actionIndex >= 0;
}

// The session's lock records of the table: a record's probabilities when it
// has any (with action 0 at 1.0), else its action with its probability
// clamped to [0, 1].
std::vector<SolveNodeLock> solveNodeLocks(const NodeLockTable& locks);

}  // namespace quendal_app
