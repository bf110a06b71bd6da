// The records the node queries give QML, made from the session's answers:
// one map per row, money in chips. The caches keep them as made here, and a
// save makes again those the caches let go.
#pragma once

#include "app/node_cache.h"
#include "app/node_records.h"
#include "session/solve_session.h"

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace quendal_app {

// The engine's texts as a list of texts.
QVariantList texts(const std::vector<std::string>& values);

QVariantList actionStatRows(const ActionStatsResult& result);
// `nodeActions` are the node's own action maps, whose codes name the actions.
QVariantMap handStrategyMap(const HandStrategyResult& result, const QVariantList& nodeActions);
QVariantList handComboRows(const HandCombosResult& result);
// Without display names: those are the interface language's.
QVariantList handBucketRows(const HandBucketsResult& result);
QVariantList seatHandComboRows(const HandCombosResult& result);

// What the query of one of the caches a project file keeps answers for the
// node, asked of the session again; invalid when it does not answer. Safe
// on any thread, as the session's queries are.
QVariant savedNodeEntry(const SolveSession& session, const NodeRecords* records, NodeCache cache,
                        int node);

}  // namespace quendal_app
