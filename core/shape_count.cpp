// A tree's node figures counted per betting state, on several threads.
//
// The top of the tree is expanded level by level on the calling thread, its
// nodes of one state merged, until there are enough states to share out;
// the workers then take them one at a time, each with a table of the states
// it knows, and the subtrees' figures are summed, each as many times as
// its state was met. The figures are the same however many workers count.
#include "core/action_plan.h"
#include "core/betting_state_map.h"
#include "core/env_int.h"
#include "core/worker_threads.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

namespace quendal {

namespace {

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

std::uint64_t saturating_product(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > std::numeric_limits<std::uint64_t>::max() / b
               ? std::numeric_limits<std::uint64_t>::max()
               : a * b;
}

ActionPlan::ShapeCount times(const ActionPlan::ShapeCount& c, std::uint64_t copies) {
    ActionPlan::ShapeCount out;
    out.nodes = saturating_product(c.nodes, copies);
    out.children = saturating_product(c.children, copies);
    out.decisions = saturating_product(c.decisions, copies);
    for (const int seat : {0, 1}) {
        out.decision_children[seat] = saturating_product(c.decision_children[seat], copies);
    }
    return out;
}

// States past which the count forgets the smaller half of what it knows
// (2^20 slots, some 85 MB).
constexpr std::size_t kMostKnown = std::size_t{1} << 19;

// Subtrees of fewer nodes cost less to count again than to keep: most
// subtrees are that small, and met once.
constexpr std::uint64_t kLeastKept = 16;

// The most workers a count takes, QUENDAL_ACTIONPLAN_MAX_WORKERS lowering it.
constexpr std::size_t kMostWorkers = 8;

// States the top of the tree is expanded to per worker, so that the last
// ones taken are small beside the work done; and the deepest it goes.
constexpr std::size_t kStatesPerWorker = 64;
constexpr std::size_t kTopDepth = 12;

// New states a worker counts between two reports of its figures.
constexpr std::size_t kReportEvery = 256;

std::size_t count_workers() {
    std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostWorkers);
    if (const auto limit = env_int32("QUENDAL_ACTIONPLAN_MAX_WORKERS"); limit && *limit > 0) {
        workers = std::min(workers, static_cast<std::size_t>(*limit));
    }
    return workers;
}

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

// The subtrees the workers know, by state, in one table: shards of their
// own lock, each thinned on its own once full, keeping the states of the
// larger half of its subtrees (a small subtree costs little to count again).
class KnownSubtrees {
public:
    KnownSubtrees() : shards_(kShards) {}

    std::optional<ActionPlan::ShapeCount> find(const BettingState& state) {
        Shard& shard = shard_of(state);
        std::lock_guard lock(shard.mutex);
        if (const ActionPlan::ShapeCount* known = shard.map.find(state)) {
            return *known;
        }
        return std::nullopt;
    }

    void put(const BettingState& state, const ActionPlan::ShapeCount& subtree) {
        Shard& shard = shard_of(state);
        std::lock_guard lock(shard.mutex);
        if (shard.map.size() >= kMostKnown / kShards) {
            forget_smaller_half(shard.map);
        }
        shard.map.put(state, subtree);
    }

private:
    static constexpr std::size_t kShards = 256;

    struct alignas(64) Shard {
        std::mutex mutex;
        BettingStateMap<ActionPlan::ShapeCount> map{16};
    };

    Shard& shard_of(const BettingState& state) { return shards_[BettingStateHash{}(state) >> 56]; }

    static void forget_smaller_half(BettingStateMap<ActionPlan::ShapeCount>& map) {
        std::vector<std::uint64_t> sizes;
        sizes.reserve(map.size());
        map.for_each_value([&](const ActionPlan::ShapeCount& c) { sizes.push_back(c.nodes); });
        const auto middle = sizes.begin() + std::ptrdiff_t(sizes.size() / 2);
        std::nth_element(sizes.begin(), middle, sizes.end());
        const std::uint64_t least = *middle + 1;
        map.keep_if([least](const ActionPlan::ShapeCount& c) { return c.nodes >= least; });
    }

    std::vector<Shard> shards_;
};

// The figures counted so far, all workers together: each worker adds what
// it counted from time to time, and `keep_going` sees the sum.
class CountTally {
public:
    explicit CountTally(const ActionPlan::CountProgress& keep_going) : keep_going_(keep_going) {}

    // False once the count is to end.
    bool add(const ActionPlan::ShapeCount& counted) {
        std::lock_guard lock(mutex_);
        total_ += counted;
        if (!stopped() && !keep_going_(total_)) {
            stop();
        }
        return !stopped();
    }
    void stop() { stopped_.store(true, std::memory_order_relaxed); }
    bool stopped() const { return stopped_.load(std::memory_order_relaxed); }
    ActionPlan::ShapeCount total() {
        std::lock_guard lock(mutex_);
        return total_;
    }

private:
    const ActionPlan::CountProgress& keep_going_;
    std::mutex mutex_;
    ActionPlan::ShapeCount total_;
    std::atomic<bool> stopped_{false};
};

class ActionPlan::ShapeCounter {
public:
    // A subtree to count, met `copies` times in the tree.
    struct Task {
        PlanNode node;
        BuildContext context;
        BettingState state;
        std::uint64_t copies = 1;
    };

    ShapeCounter(const ActionPlan& shape, CountTally& tally, KnownSubtrees& known)
        : shape_(shape),
          tally_(tally),
          known_(known),
          raise_cap_(raise_count_that_matters(shape.config_)) {
        river_cards_.fill(-1);
    }

    // The figures of the task's subtree (one copy), or nothing once the count
    // is to end. What it counts goes to the tally as it goes, as many times
    // as the subtree is met.
    std::optional<ShapeCount> count(const Task& task) {
        copies_ = task.copies;
        const std::optional<ShapeCount> whole = count(task.node, task.context, task.state, 0);
        report();
        return whole;
    }

    // Nothing below: not worth a place in the table.
    static bool leaf(const PlanNode& node) {
        return node.type == kTerminalNode && node.allin_runout == 0;
    }

    // The figures of a node itself, with `children` below it.
    static ShapeCount own_figures(const PlanNode& node, std::size_t children) {
        ShapeCount own;
        own.nodes = 1;
        own.children = children;
        if (node.type == kDecisionNode && children != 0) {
            own.decisions = 1;
            own.decision_children[node.player] = children;
        }
        return own;
    }

    BettingState state_of(const PlanNode& node, const BuildContext& context) {
        return betting_state_of(node, context, raise_cap_, river_cards(context));
    }

    // The top of the tree, expanded level by level from the root until
    // there are `enough` states below it (or none, or after `depth` levels):
    // the figures of the nodes expanded, which also go to the tally, and the
    // states below, each with the times it is met.
    struct Top {
        ShapeCount above;
        std::vector<Task> tasks;
    };
    // Nothing once the count is to end.
    std::optional<Top> top_of_tree(std::size_t enough, std::size_t depth) {
        const BuildContext root = shape_.root_context();
        const PlanNode root_node = shape_.root_node(root);
        Top top{{}, {{root_node, root, state_of(root_node, root), 1}}};
        std::vector<Task>& tasks = top.tasks;
        std::vector<Child> children;
        for (std::size_t level = 0; level < depth && !tasks.empty() && tasks.size() < enough;
             ++level) {
            std::vector<Task> next;
            BettingStateMap<std::size_t> place;  // of a state in `next`
            ShapeCount expanded;
            for (const Task& task : tasks) {
                shape_.expand(task.node, task.context, children);
                expanded += times(own_figures(task.node, children.size()), task.copies);
                for (const Child& child : children) {
                    if (leaf(child.node)) {
                        expanded.nodes = saturating_add(expanded.nodes, task.copies);
                        continue;
                    }
                    const BettingState state = state_of(child.node, child.context);
                    if (const std::size_t* at = place.find(state)) {
                        next[*at].copies = saturating_add(next[*at].copies, task.copies);
                    } else {
                        place.put(state, next.size());
                        next.push_back({child.node, child.context, state, task.copies});
                    }
                }
            }
            top.above += expanded;
            if (!tally_.add(expanded)) {
                return std::nullopt;
            }
            tasks = std::move(next);
        }
        return top;
    }

private:
    std::optional<ShapeCount> count(const PlanNode& node, const BuildContext& context,
                                    const BettingState& state, std::size_t depth) {
        if (const std::optional<ShapeCount> known = known_.find(state)) {
            unreported_ += *known;
            return *known;
        }
        if (levels_.size() <= depth) {
            levels_.resize(depth + 1);
        }
        shape_.expand(node, context, levels_[depth]);
        ShapeCount whole = own_figures(node, levels_[depth].size());
        unreported_ += whole;
        if (++new_states_ % kReportEvery == 0 ? !report() : tally_.stopped()) {
            return std::nullopt;
        }
        ShapeCount leaves;
        for (const Child& child : levels_[depth]) {
            if (leaf(child.node)) {
                ++leaves.nodes;
                continue;
            }
            const std::optional<ShapeCount> below =
                count(child.node, child.context, state_of(child.node, child.context), depth + 1);
            if (!below) {
                return std::nullopt;
            }
            whole += *below;
        }
        unreported_ += leaves;
        whole += leaves;
        if (whole.nodes >= kLeastKept) {
            known_.put(state, whole);
        }
        return whole;
    }

    // Hands what was counted since the last report to the tally; false once
    // the count is to end.
    bool report() {
        const bool go = tally_.add(times(unreported_, copies_));
        unreported_ = {};
        return go;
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
    CountTally& tally_;
    KnownSubtrees& known_;
    std::int32_t raise_cap_;
    std::array<std::int16_t, kCardCount> river_cards_{};
    std::uint64_t copies_ = 1;
    ShapeCount unreported_;
    std::uint64_t new_states_ = 0;
    // A node's children, one list per depth: growing keeps those above in place.
    std::deque<std::vector<Child>> levels_;
};

bool ActionPlan::count_shape(TreeConfig config, const Board& board,
                             const SuitIsomorphism* isomorphism, const CountProgress& keep_going,
                             ShapeCount& counted) {
    const StopRequest stop = [&keep_going] { return !keep_going(ShapeCount{}); };
    if (!lines_fit(config, stop)) {
        counted = {};
        return false;
    }
    const ActionPlan shape(std::move(config), board, isomorphism, ShapeOnly{});
    const std::size_t workers = count_workers();
    CountTally tally(keep_going);
    KnownSubtrees known;
    ShapeCounter first(shape, tally, known);
    const std::optional<ShapeCounter::Top> top =
        first.top_of_tree(workers > 1 ? kStatesPerWorker * workers : 1, kTopDepth);
    if (!top) {
        counted = tally.total();
        return false;
    }
    const std::vector<ShapeCounter::Task>& tasks = top->tasks;

    std::vector<std::optional<ShapeCount>> below(tasks.size());
    // One counter a worker, the calling thread's the first; a worker that
    // cannot have one leaves its share to the others.
    std::deque<ShapeCounter> counters;
    try {
        for (std::size_t k = 1; k < std::min(workers, tasks.size()); ++k) {
            counters.emplace_back(shape, tally, known);
        }
    } catch (const std::exception&) {
    }
    for_each_on_threads(static_cast<int>(counters.size()) + 1, tasks.size(),
                        [&](std::size_t i, int worker) {
                            if (tally.stopped()) {
                                return;
                            }
                            ShapeCounter& counter = worker == 0 ? first : counters[worker - 1];
                            try {
                                below[i] = counter.count(tasks[i]);
                            } catch (...) {
                                tally.stop();  // the others end their counts too
                                throw;
                            }
                        });
    if (!std::all_of(below.begin(), below.end(), [](const auto& c) { return c.has_value(); })) {
        counted = tally.total();
        return false;
    }
    ShapeCount whole = top->above;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        whole += times(*below[i], tasks[i].copies);
    }
    counted = whole;
    return true;
}

}  // namespace quendal
