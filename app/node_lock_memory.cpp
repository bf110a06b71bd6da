/*
 * Sums what a solve needs for the locks it is handed, before any of it is built. Each node of
 * non-negative index with at least one record that givenToSolve accepts adds locked_node_bytes of
 * four figures: its record count, the probabilities those records hold, its action count and one
 * seat's hand count.
 */
#include "app/node_lock_memory.h"

#include "session/node_lock_expansion.h"

#include <algorithm>

namespace quendal_app {

std::uint64_t nodeLockMemoryBytes(const NodeLockTable& locks, const NodeRecords* tree,
                                  const quendal::PerSeat<std::size_t>& hands) {
    std::uint64_t bytes = 0;
    for (auto node = locks.cbegin(); node != locks.cend(); ++node) {
        if (node.key() < 0) {
            continue;
        }
        std::uint64_t records = 0;
        std::uint64_t values = 0;
        std::uint64_t actions = 0;
        for (const NodeLockRecord& record : *node) {
            if (!givenToSolve(record)) {
                continue;
            }
            ++records;
            values += static_cast<std::uint64_t>(record.actionProbs.size());
            // A record without probabilities needs room up to its action index, so index 2 counts
            // as 3 actions; the tree's own count replaces this figure when the tree has the node.
            actions = std::max<std::uint64_t>(
                actions, record.actionProbs.isEmpty()
                             ? static_cast<std::uint64_t>(record.actionIndex) + 1
                             : static_cast<std::uint64_t>(record.actionProbs.size()));
        }
        if (records == 0) {
            continue;
        }
        std::uint64_t seatHands = std::max(hands[0], hands[1]);
        const auto index = static_cast<std::size_t>(node.key());
        if (tree != nullptr && index < tree->size()) {
            // Only a decision is locked, for its acting seat's hands.
            const bool decision = tree->is_decision(index);
            actions = decision ? tree->node(index).action_count : 0;
            // A chance or terminal node the tree holds counts no actions and seat 0's hands. A
            // decision counts the hands of the seat that acts: seat 1 when the player text is
            // "IP", seat 0 otherwise.
            seatHands = hands[decision && tree->text(tree->node(index).player) == "IP" ? 1 : 0];
        }
        bytes += locked_node_bytes(records, values, actions, seatHands);
    }
    return bytes;
}

}  // namespace quendal_app
