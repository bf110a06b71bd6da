/*
 * Estimates the bytes a solve needs in two ways: measure_solve_memory reads a plan and card
 * context that are already built, while count_solve_memory takes node, decision and child counts
 * from ActionPlan::count_shape without building the tree. Both fill the counts and solver bytes of
 * a SolveMemoryEstimate, then pass the node-list and list bytes to add_totals. add_totals derives
 * tree_bytes and, from that, total_bytes. same_estimate_inputs tells whether two configurations
 * feed the estimate the same values.
 */
#include "session/memory_estimate.h"

#include "core/node_info.h"

#include <atomic>
#include <bit>
#include <limits>

namespace quendal_app {

namespace {

// One plan node's storage. The node list is charged as a node count (the vector's capacity, or the
// count rounded up) times this.
constexpr std::uint64_t kPlanNodeBytes = sizeof(quendal::PlanNode);
// A child's entries in the plan's action and child lists.
constexpr std::uint64_t kPerChildBytes = sizeof(quendal::PlanAction) + sizeof(std::uint64_t);

// Truncated toward zero; a figure beyond 64 bits saturates.
std::uint64_t whole_bytes(double bytes) {
    // Values at or beyond the top of the 64-bit range give the maximum. Values below it are
    // truncated, so 1234.9 gives 1234.
    return bytes < 18446744073709551616.0 ? static_cast<std::uint64_t>(bytes)
                                          : std::numeric_limits<std::uint64_t>::max();
}

// The solve holds every node twice (the plan's and the game's copy), their
// action and child lists once (the copies share them), and one engine record
// per node besides the solver arrays.
std::uint64_t tree_bytes(const SolveMemoryEstimate& e, std::uint64_t node_list,
                         std::uint64_t lists) {
    // For example, a 1000-byte node list, 300 bytes of lists and 10 nodes give 2300 bytes plus ten
    // NodeInfo records. The sum is taken in double, so a huge result saturates instead of
    // wrapping.
    return whole_bytes(2.0 * static_cast<double>(node_list) + static_cast<double>(lists) +
                       static_cast<double>(e.node_count) * sizeof(quendal::NodeInfo));
}

// The tree, the card context and the solver arrays, and a tenth more.
std::uint64_t total_bytes(const SolveMemoryEstimate& e, std::uint64_t tree) {
    // For example, a tree of 1000 bytes, a card context of 500 and solver arrays of 8500 give
    // 11000 bytes.
    return whole_bytes((static_cast<double>(tree) + static_cast<double>(e.card_context_bytes) +
                        static_cast<double>(e.solver_bytes)) *
                       1.1);
}

void add_totals(SolveMemoryEstimate& e, std::uint64_t node_list, std::uint64_t lists) {
    // tree_bytes must be set first, because total_bytes reads it from the estimate.
    e.tree_bytes = tree_bytes(e, node_list, lists);
    e.total_bytes = total_bytes(e, e.tree_bytes);
}

}  // namespace

SolveMemoryEstimate measure_solve_memory(const quendal::CardContext& context,
                                         const quendal::ActionPlan& plan, bool compact_storage) {
    SolveMemoryEstimate e;
    const std::vector<quendal::PlanNode>& nodes = plan.nodes();
    // Bytes per hand and action in the solver arrays: 4 with compact storage, 8 otherwise.
    const std::uint64_t per_entry = compact_storage ? 4 : 8;
    for (const quendal::PlanNode& node : nodes) {
        // Decision nodes with no actions hold no solver arrays and are not counted.
        if (node.type == quendal::kDecisionNode && !node.actions.empty()) {
            ++e.decision_node_count;
            // For example, 1000 hands for the acting seat and 3 actions with compact storage add
            // 12000 bytes.
            e.solver_bytes += context.pockets[node.player].size() * node.actions.size() * per_entry;
        }
    }
    e.card_context_bytes = context.memory_bytes();
    e.node_count = nodes.size();
    e.oop_hand_count = context.pockets[0].size();
    e.ip_hand_count = context.pockets[1].size();
    // Capacity is used rather than size, since the vector holds its whole allocation.
    add_totals(e, nodes.capacity() * kPlanNodeBytes, plan.list_bytes());
    return e;
}

SolveMemoryEstimate count_solve_memory(const quendal::CardContextSize& cards,
                                       const quendal::TreeConfig& tree, bool compact_storage,
                                       std::uint64_t limit_bytes, const std::atomic<bool>* stop) {
    const std::uint64_t per_entry = compact_storage ? 4 : 8;
    // The figures of the nodes counted.
    const auto figures = [&](const quendal::ActionPlan::ShapeCount& shape) {
        SolveMemoryEstimate e;
        e.card_context_bytes = cards.memory_bytes;
        e.oop_hand_count = cards.hand_counts[0];
        e.ip_hand_count = cards.hand_counts[1];
        e.node_count = shape.nodes;
        e.decision_node_count = shape.decisions;
        double solver = 0.0;
        // Each seat's decision children (one per action) times its hand count times the entry
        // size, summed in double so that huge counts saturate in whole_bytes.
        for (const int seat : {0, 1}) {
            solver += static_cast<double>(shape.decision_children[seat]) *
                      static_cast<double>(cards.hand_counts[seat]) * static_cast<double>(per_entry);
        }
        e.solver_bytes = whole_bytes(solver);
        // The plan's node list grows one node at a time, its capacity doubling.
        const std::uint64_t node_list = e.node_count > (std::uint64_t{1} << 56)
                                            ? std::numeric_limits<std::uint64_t>::max()
                                            : std::bit_ceil(e.node_count) * kPlanNodeBytes;
        // The guard above keeps bit_ceil in range and saturates instead. For example, 1000 nodes
        // are charged as 1024. Each child costs one action and one child-list entry.
        add_totals(e, node_list, whole_bytes(double(shape.children) * kPerChildBytes));
        return e;
    };
    quendal::ActionPlan::ShapeCount counted;
    const bool whole = quendal::ActionPlan::count_shape(
        tree, cards.board, &cards.suit_isomorphism,
        [&](const quendal::ActionPlan::ShapeCount& so_far) {
            // count_shape goes on only while this returns true: no stop has been requested and the
            // partial total is still within the limit.
            return !(stop != nullptr && stop->load(std::memory_order_relaxed)) &&
                   figures(so_far).total_bytes <= limit_bytes;
        },
        counted);
    // The figures of whatever was counted, whether the whole tree or the part before the count
    // ended.
    SolveMemoryEstimate e = figures(counted);
    // The estimate is a lower bound when the count ended early, or when even the full count
    // exceeds the limit.
    e.at_least = !whole || e.total_bytes > limit_bytes;
    return e;
}

bool same_estimate_inputs(const SolveConfig& a, const SolveConfig& b) {
    // Every field the estimate reads must appear here. Otherwise two configurations that differ in
    // it would compare equal.
    return a.board == b.board && a.starting_pot == b.starting_pot &&
           a.effective_stack == b.effective_stack && a.rake_percent == b.rake_percent &&
           a.rake_cap == b.rake_cap && a.starting_street == b.starting_street &&
           a.compact_storage == b.compact_storage && a.oop_range == b.oop_range &&
           a.ip_range == b.ip_range && a.oop_sizing == b.oop_sizing && a.ip_sizing == b.ip_sizing &&
           a.oop_jam_threshold_pct == b.oop_jam_threshold_pct &&
           a.ip_jam_threshold_pct == b.ip_jam_threshold_pct;
}

}  // namespace quendal_app
