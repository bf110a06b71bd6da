// A tree's node figures counted per betting state.
#include "core/action_plan.h"
#include "core/betting_state_map.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>

namespace quendal {

namespace {

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

// States past which the count forgets the smaller half of what it knows
// (a table of 2^20 slots, some 75 MB).
constexpr std::size_t kMostKnown = std::size_t{1} << 19;

// Subtrees of fewer nodes cost less to count again than to keep: most
// subtrees are that small, and met once.
constexpr std::uint64_t kLeastKept = 16;

}  // namespace

ActionPlan::ShapeCount& ActionPlan::ShapeCount::operator+=(const ShapeCount& other) {
    nodes = saturating_add(nodes, other.nodes);
    children = saturating_add(children, other.children);
    decisions = saturating_add(decisions, other.decisions);
    for (const int seat : {0, 1}) {
        decision_children[seat] =
            saturating_add(decision_children[seat], other.decision_children[seat]);
    }
    return *this;
}

class ActionPlan::ShapeCounter {
public:
    ShapeCounter(const ActionPlan& shape, const CountProgress& keep_going)
        : shape_(shape),
          keep_going_(keep_going),
          raise_cap_(raise_count_that_matters(shape.config_)) {
        river_cards_.fill(-1);
    }

    // The figures of the subtree below this node, or nothing once told to
    // stop.
    std::optional<ShapeCount> count(const PlanNode& node, const BuildContext& context) {
        return count(node, context, state_of(node, context), 0);
    }

    const ShapeCount& so_far() const { return so_far_; }

private:
    // A node's children and the states of those that have any below.
    struct Level {
        std::vector<Child> children;
        std::vector<BettingState> states;
    };

    // Nothing below: not worth a place in the table.
    static bool leaf(const PlanNode& node) {
        return node.type == kTerminalNode && node.allin_runout == 0;
    }

    BettingState state_of(const PlanNode& node, const BuildContext& context) {
        return betting_state_of(node, context, raise_cap_, river_cards(context));
    }

    std::optional<ShapeCount> count(const PlanNode& node, const BuildContext& context,
                                    const BettingState& state, std::size_t depth) {
        if (const ShapeCount* known = known_.find(state)) {
            so_far_ += *known;
            return *known;
        }
        if (levels_.size() <= depth) {
            levels_.resize(depth + 1);
        }
        Level& level = levels_[depth];
        shape_.expand(node, context, level.children);
        const std::size_t n = level.children.size();
        ShapeCount whole;
        whole.nodes = 1;
        whole.children = n;
        if (node.type == kDecisionNode && n != 0) {
            whole.decisions = 1;
            whole.decision_children[node.player] = n;
        }
        so_far_ += whole;
        if (!keep_going_(so_far_)) {
            return std::nullopt;
        }
        // The children's places in the table are fetched together, before
        // the first is looked up.
        level.states.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Child& child = level.children[i];
            if (!leaf(child.node)) {
                level.states[i] = state_of(child.node, child.context);
                known_.prefetch(level.states[i]);
            }
        }
        ShapeCount leaves;
        for (std::size_t i = 0; i < n; ++i) {
            const Child& child = level.children[i];
            if (leaf(child.node)) {
                ++leaves.nodes;
                continue;
            }
            const std::optional<ShapeCount> below =
                count(child.node, child.context, level.states[i], depth + 1);
            if (!below) {
                return std::nullopt;
            }
            whole += *below;
        }
        so_far_ += leaves;
        whole += leaves;
        if (whole.nodes >= kLeastKept) {
            if (known_.size() >= kMostKnown) {
                forget_smaller_half();
            }
            known_.put(state, whole);
        }
        return whole;
    }

    // Keeps the states of the larger half of the subtrees known: a small
    // subtree costs little to count again.
    void forget_smaller_half() {
        std::vector<std::uint64_t> sizes;
        sizes.reserve(known_.size());
        known_.for_each_value([&](const ShapeCount& c) { sizes.push_back(c.nodes); });
        const auto middle = sizes.begin() + std::ptrdiff_t(sizes.size() / 2);
        std::nth_element(sizes.begin(), middle, sizes.end());
        const std::uint64_t least = *middle + 1;
        known_.keep_if([least](const ShapeCount& c) { return c.nodes >= least; });
    }

    // Once the turn is dealt and the river not, the river cards a deal
    // below deals (the turn's suit decides which fold away).
    std::uint8_t river_cards(const BuildContext& context) {
        if (context.turn == kNoCard || context.river != kNoCard) {
            return 0;
        }
        std::int16_t& count = river_cards_[context.turn];
        if (count < 0) {
            count = static_cast<std::int16_t>(shape_.dealt_cards(context, false).size());
        }
        return static_cast<std::uint8_t>(count);
    }

    const ActionPlan& shape_;
    const CountProgress& keep_going_;
    std::int32_t raise_cap_;
    std::array<std::int16_t, kCardCount> river_cards_{};
    ShapeCount so_far_;
    BettingStateMap<ShapeCount> known_;
    std::deque<Level> levels_;  // one per depth; growing keeps those above in place
};

bool ActionPlan::count_shape(TreeConfig config, const Board& board,
                             const SuitIsomorphism* isomorphism, const CountProgress& keep_going,
                             ShapeCount& counted) {
    if (const std::optional<int> street = overlong_line_street(config)) {
        throw std::invalid_argument(overlong_line_message(*street));
    }
    const ActionPlan shape(std::move(config), board, isomorphism, ShapeOnly{});
    const BuildContext root = shape.root_context();
    ShapeCounter counter(shape, keep_going);
    const std::optional<ShapeCount> whole = counter.count(shape.root_node(root), root);
    counted = whole ? *whole : counter.so_far();
    return whole.has_value();
}

}  // namespace quendal
