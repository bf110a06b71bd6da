#include "session/node_lock_expansion.h"

#include "session/action_labels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace quendal_app {

namespace {

// What a heap block costs beyond what it holds (its header and rounding up),
// at most, with the allocators the program runs on.
constexpr std::uint64_t kBlockOverheadBytes = 32;

float clamp_probability(float p) {
    if (std::isnan(p)) {
        return 0.0f;
    }
    return std::clamp(p, 0.0f, 1.0f);
}

bool fits(const SolveNodeLock& lock, std::size_t actions) {
    if (!lock.action_probs.empty()) {
        return lock.action_probs.size() == actions;
    }
    return lock.action_index >= 0 && static_cast<std::uint64_t>(lock.action_index) < actions;
}

// Writes the hand's column of the action-major strategy.
void write_hand(const SolveNodeLock& lock, std::size_t actions, std::size_t hands, std::size_t h,
                std::vector<float>& strategy) {
    if (!lock.action_probs.empty()) {
        double sum = 0.0;
        for (const float p : lock.action_probs) {
            if (std::isfinite(p) && p > 0.0f) {
                sum += p;
            }
        }
        for (std::size_t a = 0; a < actions; ++a) {
            const float p = lock.action_probs[a];
            strategy[a * hands + h] =
                sum > 0.0 ? (std::isfinite(p) && p > 0.0f ? static_cast<float>(p / sum) : 0.0f)
                          : 1.0f / static_cast<float>(actions);
        }
        return;
    }
    if (actions == 1) {
        strategy[h] = 1.0f;
        return;
    }
    const float p = clamp_probability(lock.action_prob);
    const float rest = (1.0f - p) / static_cast<float>(actions - 1);
    for (std::size_t a = 0; a < actions; ++a) {
        strategy[a * hands + h] = static_cast<std::int64_t>(a) == lock.action_index ? p : rest;
    }
}

// Locks the node's hands of the records' classes (the records fit the node,
// one a class, sorted by class); nothing when the seat holds none of them.
void lock_node(quendal::Game& game, std::uint64_t node_index,
               const std::vector<const SolveNodeLock*>& records) {
    const quendal::NodeState& node = game.nodes()[node_index];
    const quendal::PocketList& pockets = game.card_context().pockets[node.player];
    const std::size_t actions = node.actions.size();
    const std::size_t hands = pockets.size();
    std::vector<float> strategy(actions * hands, -1.0f);
    bool any = false;
    for (std::size_t h = 0; h < hands; ++h) {
        const std::string label = hand_class_label(pockets[h]);
        const auto it = std::lower_bound(
            records.begin(), records.end(), label,
            [](const SolveNodeLock* lock, const std::string& hand) { return lock->hand < hand; });
        if (it != records.end() && (*it)->hand == label) {
            write_hand(**it, actions, hands, h, strategy);
            any = true;
        }
    }
    if (any) {
        game.set_node_lock(node_index, std::move(strategy));
    }
}

}  // namespace

void apply_solve_node_locks(quendal::Game& game, const std::vector<SolveNodeLock>& locks) {
    // The records are grouped by node and class without copying any: their
    // positions are sorted, a later record of a node and class before an
    // earlier one, so that the first of each run is the one that counts.
    const std::size_t node_count = game.nodes().size();
    std::vector<std::size_t> order;
    order.reserve(locks.size());
    for (std::size_t i = 0; i < locks.size(); ++i) {
        if (!locks[i].hand.empty() && locks[i].node_index < node_count) {
            order.push_back(i);
        }
    }
    std::sort(order.begin(), order.end(), [&locks](std::size_t a, std::size_t b) {
        return std::tie(locks[a].node_index, locks[a].hand, b) <
               std::tie(locks[b].node_index, locks[b].hand, a);
    });
    const quendal::CardContext& context = game.card_context();
    std::vector<const SolveNodeLock*> records;
    for (std::size_t begin = 0; begin < order.size();) {
        const std::uint64_t node_index = locks[order[begin]].node_index;
        std::size_t end = begin;
        while (end < order.size() && locks[order[end]].node_index == node_index) {
            ++end;
        }
        const quendal::NodeState& node = game.nodes()[node_index];
        const std::size_t actions = node.actions.size();
        records.clear();
        if (node.type == quendal::kDecisionNode && actions != 0 &&
            !context.pockets[node.player].empty()) {
            for (std::size_t i = begin; i < end; ++i) {
                const SolveNodeLock& lock = locks[order[i]];
                const bool latest = i == begin || locks[order[i - 1]].hand != lock.hand;
                if (latest && fits(lock, actions)) {
                    records.push_back(&lock);
                }
            }
        }
        if (!records.empty()) {
            lock_node(game, node_index, records);
        }
        begin = end;
    }
}

std::uint64_t locked_node_bytes(std::uint64_t records, std::uint64_t values, std::uint64_t actions,
                                std::uint64_t hands) {
    // Each record with its probability list, and its position while they
    // are sorted.
    const std::uint64_t handed =
        records * (sizeof(SolveNodeLock) + kBlockOverheadBytes + sizeof(std::size_t)) +
        values * sizeof(float);
    // The game's strategy of the node, the node of its table that holds it,
    // and the table's buckets.
    const std::uint64_t kept = actions * hands * sizeof(float) + kBlockOverheadBytes +
                               sizeof(void*) + sizeof(std::uint64_t) + sizeof(std::vector<float>) +
                               kBlockOverheadBytes + 2 * sizeof(void*);
    return handed + kept;
}

}  // namespace quendal_app
