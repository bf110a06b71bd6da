/*
 * Turns the session's query results into QVariant lists and maps for QML, one map per row,
 * dividing every EV by 100. savedNodeEntry picks the session query for a NodeCache kind, runs it
 * for one node, and passes the result through the matching converter here. A result whose ok flag
 * is false becomes an invalid QVariant.
 */
#include "app/node_query_rows.h"

#include <algorithm>

namespace quendal_app {

namespace {

QString qtext(const std::string& s) {
    return QString::fromStdString(s);
}

QVariantList floats(const std::vector<float>& values) {
    QVariantList list;
    for (const float v : values) {
        list.append(v);
    }
    return list;
}

}  // namespace

QVariantList texts(const std::vector<std::string>& values) {
    QVariantList list;
    for (const std::string& v : values) {
        list.append(qtext(v));
    }
    return list;
}

QVariantList actionStatRows(const ActionStatsResult& r) {
    // The row count is the shortest of the six parallel arrays, so no array is read past its end.
    // Three labels and two EV values give two rows.
    const std::size_t n = std::min({r.labels.size(), r.codes.size(), r.frequency.size(),
                                    r.combos.size(), r.equity.size(), r.ev.size()});
    QVariantList rows;
    for (std::size_t i = 0; i < n; ++i) {
        rows.append(QVariantMap{{"name", qtext(r.labels[i])},
                                {"actionType", qtext(r.codes[i])},
                                {"frequency", r.frequency[i]},
                                {"combos", r.combos[i]},
                                {"equity", r.equity[i]},
                                {"ev", r.ev[i] / 100.0}});
    }
    return rows;
}

QVariantMap handStrategyMap(const HandStrategyResult& r, const QVariantList& nodeActions) {
    QVariantMap weights, dominant, probs;
    // Keyed by hand-class label. Labels beyond the shorter of weights and dominant are left out,
    // and for a repeated label insert keeps the last value.
    const std::size_t classes = std::min({r.labels.size(), r.weights.size(), r.dominant.size()});
    for (std::size_t i = 0; i < classes; ++i) {
        weights.insert(qtext(r.labels[i]), r.weights[i]);
        dominant.insert(qtext(r.labels[i]), qtext(r.dominant[i]));
    }
    const QVariantList names = texts(r.action_names);
    QVariantList types;
    for (int i = 0; i < names.size(); ++i) {
        // Types come from the node's own action maps only when their count matches the result's
        // actions one for one; otherwise every action is typed "none".
        types.append(nodeActions.size() == names.size()
                         ? nodeActions[i].toMap()["actionType"].toString()
                         : QStringLiteral("none"));
    }
    const std::size_t actions = r.action_names.size();
    // Probabilities are read as a labels × actions matrix, row by row: with 2 actions, label 1
    // takes probs[2] and probs[3]. Any other size leaves "actionProbs" an empty map.
    if (actions >= 1 && r.probs.size() == r.labels.size() * actions) {
        for (std::size_t i = 0; i < r.labels.size(); ++i) {
            QVariantList row;
            for (std::size_t a = 0; a < actions; ++a) {
                row.append(r.probs[i * actions + a]);
            }
            probs.insert(qtext(r.labels[i]), row);
        }
    }
    return {{"weights", weights},
            {"dominantActionTypes", dominant},
            {"actionNames", names},
            {"actionTypeList", types},
            {"actionProbs", probs}};
}

QVariantList handComboRows(const HandCombosResult& result) {
    QVariantList rows;
    for (const HandComboRecord& r : result.rows) {
        QVariantList evs;
        for (const double ev : r.action_evs) {
            evs.append(ev / 100.0);
        }
        rows.append(QVariantMap{{"c1", qtext(r.c1)},
                                {"c2", qtext(r.c2)},
                                {"weight", r.weight},
                                {"ev", r.ev / 100.0},
                                {"actionEvs", evs},
                                {"buckets", texts(r.buckets)},
                                {"actionProbs", floats(r.action_probs)}});
    }
    return rows;
}

QVariantList handBucketRows(const HandBucketsResult& r) {
    QVariantList rows;
    for (const HandBucketRecord& b : r.buckets) {
        rows.append(QVariantMap{{"name", qtext(b.name)},
                                {"combos", b.combos},
                                {"actionProbs", floats(b.action_probs)}});
    }
    return rows;
}

QVariantList seatHandComboRows(const HandCombosResult& r) {
    QVariantList rows;
    for (const HandComboRecord& c : r.rows) {
        rows.append(QVariantMap{{"c1", qtext(c.c1)}, {"c2", qtext(c.c2)}, {"weight", c.weight}});
    }
    return rows;
}

QVariant savedNodeEntry(const SolveSession& session, const NodeRecords* records, NodeCache cache,
                        int node) {
    // A negative node converts to a very large unsigned index.
    const auto n = static_cast<std::uint64_t>(node);
    // Wraps a converter: an ok result becomes its rows, and a failed one an invalid QVariant that
    // callers can test with isValid.
    const auto answer = [](const auto& result, const auto& rows) {
        return result.ok ? QVariant(rows(result)) : QVariant();
    };
    switch (cache) {
        case NodeCache::HandStrategy: {
            // The strategy map needs the node's action maps for their codes. With no records, or a
            // node outside them, it gets an empty list, and every action type becomes "none".
            const QVariantList actions = records != nullptr && n < records->size()
                                             ? records->action_maps(n)
                                             : QVariantList();
            const HandStrategyResult r = session.node_hand_strategy(n);
            return r.ok ? QVariant(handStrategyMap(r, actions)) : QVariant();
        }
        case NodeCache::ActionStats:
            return answer(session.node_action_stats(n), actionStatRows);
        case NodeCache::HandCombos:
            return answer(session.node_hand_combos(n), handComboRows);
        case NodeCache::HandBuckets:
            return answer(session.node_hand_buckets(n), handBucketRows);
        // Both seat caches share one query; the flag asks for IP with SeatCombosIp and OOP
        // otherwise.
        case NodeCache::SeatCombosOop:
        case NodeCache::SeatCombosIp:
            return answer(session.node_seat_hand_combos(n, cache == NodeCache::SeatCombosIp),
                          seatHandComboRows);
        // Any other cache kind has no query here and gives an invalid QVariant.
        default:
            return {};
    }
}

}  // namespace quendal_app
