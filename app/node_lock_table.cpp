/*
 * Turns the lock table into the two forms it is read in. One is QML rows for a single node. The
 * other is the session's flat list of lock records for a solve, which takes only records of
 * non-negative nodes that givenToSolve accepts.
 */
#include "app/node_lock_table.h"

#include <QVariantMap>
#include <algorithm>

namespace quendal_app {

QVariantList nodeLockRows(const NodeLockTable& locks, int nodeIndex) {
    QVariantList rows;
    const auto node = locks.constFind(nodeIndex);
    // A node without locks gives an empty list, not an error.
    if (node == locks.cend()) {
        return rows;
    }
    for (auto it = node->cbegin(); it != node->cend(); ++it) {
        QVariantMap row{
            {"hand", it.key()}, {"actionIndex", it->actionIndex}, {"actionProb", it->actionProb}};
        // The list is added only when present, so QML sees a single-action lock as a row without
        // an "actionProbs" key.
        if (!it->actionProbs.isEmpty()) {
            QVariantList probs;
            for (const float p : it->actionProbs) {
                probs.append(p);
            }
            row["actionProbs"] = probs;
        }
        rows.append(row);
    }
    return rows;
}

std::vector<SolveNodeLock> solveNodeLocks(const NodeLockTable& locks) {
    // A first pass counts, with the same filters, the records the second pass keeps, so the vector
    // is reserved once.
    std::size_t count = 0;
    for (auto node = locks.cbegin(); node != locks.cend(); ++node) {
        if (node.key() >= 0) {
            count +=
                static_cast<std::size_t>(std::count_if(node->cbegin(), node->cend(), givenToSolve));
        }
    }
    std::vector<SolveNodeLock> records;
    records.reserve(count);
    for (auto node = locks.cbegin(); node != locks.cend(); ++node) {
        if (node.key() < 0) {
            continue;
        }
        for (auto hand = node->cbegin(); hand != node->cend(); ++hand) {
            const NodeLockRecord& r = hand.value();
            if (!givenToSolve(r)) {
                continue;
            }
            SolveNodeLock lock;
            lock.node_index = static_cast<std::uint64_t>(node.key());
            lock.hand = hand.key().toStdString();
            if (!r.actionProbs.isEmpty()) {
                lock.action_probs.assign(r.actionProbs.begin(), r.actionProbs.end());
                // The record's own actionIndex and actionProb are ignored here; the probability
                // list alone carries the lock.
                lock.action_index = 0;
                lock.action_prob = 1.0f;
            } else {
                lock.action_index = r.actionIndex;
                lock.action_prob = static_cast<float>(std::clamp(r.actionProb, 0.0, 1.0));
            }
            records.push_back(std::move(lock));
        }
    }
    return records;
}

}  // namespace quendal_app
