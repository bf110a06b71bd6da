/*
 * Drives Discounted CFR training over a Game's node tree. run prepares per-node regret and
 * strategy-sum storage, then calls solve_iteration once per iteration; solve_iteration sets that
 * iteration's discounts and traverses the tree once for each seat. Storage is either one aligned
 * FloatArena sliced into per-node spans, or per-node compact 16-bit arrays. Stop requests are
 * checked while preparing, around each iteration and after each exploitability measurement, and a
 * stop during preparation drops all node state. Exploitability is measured at the configured
 * interval and on the final iteration, and can end the run early once it reaches the target.
 */
#include "core/discounted_cfr.h"

#include "core/solver_profile.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace quendal {

// threads_ is at least 1 even when the options ask for 0. The initializers can read options_
// because it is declared first and already holds the moved options. progress_ takes the callback
// out of options_, which leaves options_.progress moved-from.
DiscountedCfr::DiscountedCfr(Options options)
    : options_(std::move(options)),
      compact_(options_.compact_storage),
      progress_(std::move(options_.progress)),
      threads_(std::max<std::size_t>(1, options_.threads)) {
    // The pool gets threads_ - 1 workers, and with one thread none is built, so parallel_for,
    // which dereferences pool_, must not be reached then.
    if (threads_ > 1) {
        pool_ = std::make_unique<ThreadPool>(threads_ - 1);
    }
}

DiscountedCfr::~DiscountedCfr() = default;

DiscountedCfr::Discounts DiscountedCfr::discounts_for(std::uint32_t t) {
    Discounts d;
    // x is t - 1, or 0 when t is 0, and positive = x^1.5 / (x^1.5 + 1). For example, t = 5 gives x
    // = 4, x^1.5 = 8 and positive = 8/9 ≈ 0.889, while t of 0 or 1 gives 0.
    const double x = t > 0 ? static_cast<double>(t) - 1.0 : 0.0;
    const double x15 = std::sqrt(x) * x;
    d.positive = static_cast<float>(x15 / (x15 + 1.0));
    d.negative = 0.5f;
    // p becomes the largest power of 4 not above t, or 0 when t is 0. The p * 4u != 0 test stops
    // the loop if the 32-bit product wraps to zero.
    std::uint32_t p = 0;
    if (t > 0) {
        p = 1;
        while (p * 4u != 0 && p * 4u <= t) {
            p *= 4u;
        }
    }
    // The strategy weight restarts at each power of 4. t = 5 gives p = 4, y = 1, ratio 0.5 and
    // weight 0.125, while t = 4 or t = 16 gives weight 0.
    const double y = static_cast<double>(t - p);
    const double ratio = y / (y + 1.0);
    d.strategy_weight = static_cast<float>(ratio * ratio * ratio);
    return d;
}

namespace {

// Nodes prepared between two looks at whether to stop.
constexpr std::size_t kStopLookEvery = std::size_t{1} << 14;

}  // namespace

bool DiscountedCfr::prepare_states(Game& game) {
    // On a stop, each node-state container is replaced by an empty one so its memory is freed
    // rather than just cleared, and the caller gets false.
    const auto stopped = [this] {
        distinct_children_ = std::vector<std::uint8_t>();
        nodes_ = std::vector<NodeInfo>();
        arrays_ = FloatArena();
        return false;
    };
    const std::vector<NodeState>& tree = game.nodes();
    // A chance node whose child list repeats an index gets 0 here, and every other node keeps 1.
    // Sorting a copy finds duplicates without reordering the tree's own list.
    distinct_children_.assign(tree.size(), 1);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (i % kStopLookEvery == 0 && stop_requested()) {
            return stopped();
        }
        if (tree[i].type != kChanceNode) {
            continue;
        }
        std::vector<std::uint64_t> sorted(tree[i].children.begin(), tree[i].children.end());
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
            distinct_children_[i] = 0;
        }
    }
    nodes_.clear();
    nodes_.resize(tree.size());
    // Dropping the old arena here frees it before the new block is allocated below, so two solves'
    // arrays are not held at once.
    arrays_ = FloatArena();
    const CardContext& ctx = game.card_context();
    // Every decision node's regrets, then every node's strategy sums, each in
    // node order and each array starting on 32 bytes: the opponent's visits,
    // which read regrets only, stream through them without sums in between.
    constexpr std::size_t kAlign = 8;  // floats
    std::size_t total = 0;
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const NodeState& node = tree[i];
        if (node.type != kDecisionNode || node.actions.empty()) {
            continue;
        }
        NodeInfo& info = nodes_[i];
        info.player = node.player;
        info.active = true;
        info.actions = static_cast<std::uint32_t>(node.actions.size());
        info.hands = static_cast<std::uint32_t>(ctx.pockets[node.player].size());
        // Each node's actions × hands floats round up to a multiple of 8. For example, 3 actions ×
        // 5 hands = 15 floats reserves 16.
        total += (std::size_t{info.actions} * info.hands + kAlign - 1) / kAlign * kAlign;
    }
    // In compact mode the function returns before any arena is allocated, so arrays_ stays empty.
    if (compact_) {
        // Only the 16-bit codes are kept; they start as zeros with scale 1.
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            if (i % kStopLookEvery == 0 && stop_requested()) {
                return stopped();
            }
            NodeInfo& info = nodes_[i];
            if (info.active) {
                info.compact = std::make_unique<NodeInfo::Compact>();
                info.compact->regrets.assign(std::size_t{info.actions} * info.hands, 0);
                info.compact->strategy_sums.assign(std::size_t{info.actions} * info.hands, 0);
            }
        }
        return true;
    }
    // This is the last stop check before the one large allocation.
    if (stop_requested()) {
        return stopped();
    }
    // The arena is twice total, one region for regrets and one for strategy sums. It hands back
    // zeroed floats, so both start at 0.
    arrays_ = FloatArena(2 * total);
    float* next = arrays_.data();
    // The first pass lays out every regret array and the second every sum array, so next ends
    // exactly at 2 * total.
    for (const bool sums : {false, true}) {
        for (NodeInfo& info : nodes_) {
            if (!info.active) {
                continue;
            }
            const std::size_t n = std::size_t{info.actions} * info.hands;
            (sums ? info.strategy_sums : info.regrets) = std::span<float>(next, n);
            next += (n + kAlign - 1) / kAlign * kAlign;
        }
    }
    return true;
}

void DiscountedCfr::run(Game& game) {
    using Clock = std::chrono::steady_clock;
    const bool profiling = profile_enabled();
    if (profiling) {
        profile_reset(profile_registry());
    }
    {
        // The enclosing block ends this total-run scope before the profile summary below is
        // printed from the aggregated registry.
        ProfileScope total(kProfileTotalRun);
        exploitability_ = 0.0f;
        iterations_ = 0;
        // When preparation fails, prepared is false, so the loop body never runs and iterations_
        // stays 0.
        const bool prepared = prepare_states(game);
        const auto loop_start = Clock::now();
        // max_iterations 0 runs nothing. The i != 0 test ends the loop if i wraps past the 32-bit
        // maximum.
        for (std::uint32_t i = 1; prepared && i <= options_.max_iterations && i != 0; ++i) {
            if (stop_requested()) {
                break;
            }
            const auto iteration_start = Clock::now();
            iterations_ = i;
            {
                ProfileScope iteration(kProfileSolveIteration);
                // The discount schedule takes i - 1, so iteration 1 uses t = 0.
                solve_iteration(game, i - 1);
            }
            if (stop_requested()) {
                iterations_ = i - 1;  // perhaps cut short
                break;
            }
            // Measurement happens on the last iteration even when the interval is 0, and otherwise
            // on every interval-th iteration: an interval of 10 measures at 10, 20 and so on.
            const bool measure =
                i == options_.max_iterations || (options_.exploitability_interval != 0 &&
                                                 i % options_.exploitability_interval == 0);
            if (measure) {
                const float measured = with_kernel_path(
                    [&]<KernelPath P>() { return measure_exploitability<P>(game); });
                // A stop during the measurement may have cut it short (its
                // reads stopped with the queries): it is not reported.
                if (stop_requested()) {
                    break;
                }
                exploitability_ = measured;
            }
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                    Clock::now() - iteration_start)
                                    .count();
            const double iteration_ms = static_cast<double>(micros) / 1000.0;
            if (progress_) {
                progress_(iterations_, exploitability_, iteration_ms);
            }
            if (options_.verbose && (i % 50 == 0 || i == options_.max_iterations)) {
                std::cout << "[CFR] iteration " << i << " / " << options_.max_iterations
                          << "  exploitability\u2248" << exploitability_ << "  iter\u2248"
                          << iteration_ms << "ms" << std::endl;
            }
            // The target ends the run only when interval measurement is on. With interval 0, the
            // final measurement is reported but never compared.
            if (options_.exploitability_interval != 0 && measure &&
                options_.target_exploitability >= exploitability_) {
                break;
            }
        }
        if (options_.verbose) {
            const auto elapsed =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - loop_start)
                    .count();
            std::cout << "[CFR] completed " << iterations_ << " iterations in "
                      << static_cast<long long>(elapsed) << "ms"
                      << "  exploitability\u2248" << exploitability_ << std::endl;
        }
    }
    if (profiling) {
        print_profile_summary(
            stdout,
            {iterations_, options_.max_iterations, threads_, options_.exploitability_interval},
            profile_aggregate(profile_registry()));
    }
}

void DiscountedCfr::solve_iteration(Game& game, std::uint32_t t) {
    // discounts_ holds this iteration's factors for the traversals that follow.
    discounts_ = discounts_for(t);
    const CardContext& ctx = game.card_context();
    // Seats are traversed in turn, 0 then 1. Each starts at node 0 with cleared root values and
    // the opponent's pocket weights as reach.
    for (int seat = 0; seat < 2; ++seat) {
        root_values_[seat].assign(ctx.pockets[seat].size(), 0.0f);
        with_kernel_path([&]<KernelPath P>() {
            const NodeState& root = game.nodes()[0];
            // A root on a later street that is not a chance node goes through the batched street
            // path in training mode; any other root uses the plain recursion.
            if (root.street >= 1 && root.type != kChanceNode) {
                solve_street<P>(game, 0, seat, ctx.pocket_weights[1 - seat], root_values_[seat], 0,
                                scratch_[seat], &DiscountedCfr::solve_recursive<P>, true);
            } else {
                solve_recursive<P>(game, 0, seat, ctx.pocket_weights[1 - seat], root_values_[seat],
                                   0, scratch_[seat]);
            }
        });
    }
}

}  // namespace quendal
