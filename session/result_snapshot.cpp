/*
 * Builds a finished solve's result snapshot: the root's action labels, codes and frequencies, and
 * one metadata record per tree node. fill_root_actions weighs the root's average strategy by each
 * hand's range weight and normalises the result. fill_node_records runs three passes. The first
 * adds every node and action record with frequency 0, interning each text once. The second is one
 * walk_decision_reach that sets reach-weighted frequencies on the decision nodes it reaches. The
 * third gives unreached decision nodes their plain average strategy and normalises every node's
 * row. Both index passes ask the stop every kStopLookEvery nodes.
 */
#include "session/result_snapshot.h"

#include "session/action_labels.h"

#include <array>
#include <cmath>
#include <unordered_map>

namespace quendal_app {

namespace {

// The nodes between two looks at the stop in a pass over every node.
constexpr std::size_t kStopLookEvery = 4096;

// An index past the end, a NaN, an infinity or a negative all read as 0. An empty strategy
// therefore gives a row of zeros, which normalise_frequencies turns into 1 / count each.
float usable_frequency(const std::vector<float>& strategy, std::size_t i) {
    if (i >= strategy.size()) {
        return 0.0f;
    }
    const float f = strategy[i];
    return std::isfinite(f) && f >= 0.0f ? f : 0.0f;
}

// The label and code ids of actions, each text made once: the same betting
// recurs below every dealt card, so few (kind, amount, pot) are distinct.
class ActionTexts {
public:
    // The list's interned ids for one action's display label and its code.
    struct Ids {
        std::uint32_t label = 0;
        std::uint32_t code = 0;
    };

    explicit ActionTexts(NodeMetaList& list) : list_(list) {}

    // try_emplace adds a default Ids only for a new (kind, amount, pot) key, and only then are the
    // two texts interned, so each distinct key costs two intern calls in all.
    Ids operator()(const quendal::PlanAction& action, std::int32_t pot) {
        const auto [it, added] = made_.try_emplace(ActionTextKey::of(action, pot));
        if (added) {
            it->second = {list_.intern(action_display_label(action, pot)),
                          list_.intern(action_code(action, pot))};
        }
        return it->second;
    }

private:
    // Held by reference: an ActionTexts must not outlive the list it interns into.
    NodeMetaList& list_;
    std::unordered_map<ActionTextKey, Ids, ActionTextKey::Hash> made_;
};

}  // namespace

// Summed in double to limit rounding. For example {0.2, 0.6} sums to 0.8 and becomes {0.25, 0.75},
// while {0, 0, 0} becomes 1/3 each. An empty list is left as it is.
void normalise_frequencies(std::vector<float>& frequencies) {
    if (frequencies.empty()) {
        return;
    }
    double sum = 0.0;
    for (const float f : frequencies) {
        sum += f;
    }
    for (float& f : frequencies) {
        f = sum > 0.0 ? static_cast<float>(f / sum) : 1.0f / static_cast<float>(frequencies.size());
    }
}

void fill_root_actions(SolveResultSnapshot& snapshot, const quendal::Game& game,
                       quendal::DiscountedCfr& solver, std::int32_t starting_pot) {
    if (game.nodes().empty()) {
        return;
    }
    const quendal::NodeState& root = game.nodes()[0];
    // Labels are sized against the starting pot when it is positive.
    const std::int32_t pot = starting_pot > 0 ? starting_pot : root.pot;
    std::vector<float> strategy;
    // Only a decision root has a strategy. Any other root keeps `strategy` empty, so its actions
    // come out uniform after normalising.
    if (root.type == quendal::kDecisionNode) {
        // At the root every hand's reach weight is its range weight.
        const SeatReach reach =
            seat_reach(game, solver, {}, root.player, node_dead_cards(game, root));
        strategy = reach_weighted_frequencies(solver.average_strategy_flat(0), root.actions.size(),
                                              reach.weights.size(), reach.weights, reach.matchups);
    }
    std::vector<float> frequencies;
    for (std::size_t i = 0; i < root.actions.size(); ++i) {
        snapshot.root_action_labels.push_back(action_display_label(root.actions[i], pot));
        snapshot.root_action_codes.push_back(action_code(root.actions[i], pot));
        frequencies.push_back(usable_frequency(strategy, i));
    }
    normalise_frequencies(frequencies);
    snapshot.root_action_frequencies = std::move(frequencies);
}

void fill_node_records(SolveResultSnapshot& snapshot, const quendal::Game& game,
                       quendal::DiscountedCfr& solver, const NodeParents& parents,
                       std::int32_t starting_pot, const quendal::StopRequest& stop) {
    const std::vector<quendal::NodeState>& nodes = game.nodes();
    // Throws quendal::Stopped when asked at an index divisible by 4096, including index 0, so a
    // stop already set ends each pass at once.
    const auto look = [&stop](std::size_t i) {
        if (i % kStopLookEvery == 0) {
            quendal::throw_if_stopped(stop);
        }
    };
    // Counting every action first lets reserve size both of the list's arrays in one go.
    std::size_t action_total = 0;
    for (const quendal::NodeState& node : nodes) {
        action_total += node.actions.size();
    }
    NodeMetaList list;
    list.reserve(nodes.size(), action_total);
    std::array<std::uint32_t, kNodeTextCount> text_ids{};
    // The shared node texts are interned first, so the indices node_texts gives map to ids through
    // text_ids.
    for (std::size_t t = 0; t < kNodeTextCount; ++t) {
        text_ids[t] = list.intern(kNodeTexts[t]);
    }
    ActionTexts texts(list);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        look(i);
        const quendal::NodeState& node = nodes[i];
        const NodeTexts node_text = node_texts(node);
        NodeMetaList::Node meta;
        meta.kind = text_ids[node_text.kind];
        meta.street = text_ids[node_text.deal];
        meta.player = text_ids[node_text.player];
        meta.pot = node.pot;
        meta.invested_oop = node.contribution_oop;
        meta.invested_ip = node.contribution_ip;
        meta.action_count = static_cast<std::uint32_t>(node.actions.size());
        list.add_node(meta);
        // A node with a non-positive pot is labelled at the starting pot instead.
        const std::int32_t pot = node.pot > 0 ? node.pot : starting_pot;
        for (std::size_t j = 0; j < node.actions.size(); ++j) {
            const ActionTexts::Ids ids = texts(node.actions[j], pot);
            // The frequency stays 0 until the passes below set it. The child is 0 when the node
            // has fewer children than actions.
            list.add_action(
                {ids.label, ids.code, 0.0f,
                 j < node.children.size() ? static_cast<std::uint32_t>(node.children[j]) : 0u});
        }
    }

    // Decision nodes: the reach-weighted frequencies, every node's reach from
    // one walk down the tree. A node the walk does not reach keeps the plain
    // mean; chance nodes have none.
    const auto set_frequencies = [&](std::size_t i, const std::vector<float>& strategy) {
        // Actions past the strategy's length, or with unusable entries, get 0.
        for (std::size_t j = 0; j < nodes[i].actions.size(); ++j) {
            list.mutable_action(i, j).frequency = usable_frequency(strategy, j);
        }
    };
    // Marks the nodes the walk visited, so the fallback pass leaves their weighted frequencies
    // alone.
    std::vector<bool> reached(nodes.size(), false);
    walk_decision_reach(
        game, solver, parents,
        [&](std::uint64_t i, const std::vector<float>& strategy, std::span<const double> weights,
            const Matchups& matchups) {
            // The weights' size serves as the hand count; reach_weighted_frequencies returns empty
            // when strategy is not actions × hands, which leaves this row at 0.
            set_frequencies(i, reach_weighted_frequencies(strategy, nodes[i].actions.size(),
                                                          weights.size(), weights, matchups));
            reached[i] = true;
        },
        stop);
    std::vector<float> frequencies;
    // Every node is normalised here, not only decision nodes. A chance node's zero row thus
    // becomes 1 / count per action, and a node with no actions stays empty.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        look(i);
        // Unweighted fallback for decision nodes the walk did not reach.
        if (nodes[i].type == quendal::kDecisionNode && !reached[i]) {
            set_frequencies(i, solver.average_strategy(i));
        }
        const std::size_t count = nodes[i].actions.size();
        frequencies.clear();
        for (std::size_t j = 0; j < count; ++j) {
            frequencies.push_back(list.action(i, j).frequency);
        }
        normalise_frequencies(frequencies);
        for (std::size_t j = 0; j < count; ++j) {
            list.mutable_action(i, j).frequency = frequencies[j];
        }
    }
    // Moved in only after all passes, so a Stopped thrown earlier leaves snapshot.nodes as it was.
    snapshot.nodes = std::move(list);
}

}  // namespace quendal_app
