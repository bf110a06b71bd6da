// The session's per-hand node queries: the kept state is copied under the
// lock, the work runs on the copies.
#include "session/hand_distributions.h"
#include "session/solve_session.h"

#include <new>

namespace quendal_app {

namespace {

// A query's answer, or none when the state it read was let go meanwhile:
// its walks of the tree then ended early, with values that mean nothing.
template <typename Result>
Result unless_let_go(const SolveSession::SolvedState& state, Result result) {
    // Set through stop_queries by cancel or reset. A result read after that is replaced with a
    // default-constructed Result.
    if (state.solver->queries_stopped()) {
        return {};
    }
    return result;
}

}  // namespace

// Takes the parents built while finalising, if any, so the first query need not rebuild them.
SolveSession::SolveTables::SolveTables(std::unique_ptr<NodeParents> parents)
    : parents_(std::move(parents)) {}

// call_once builds the parents at most once, even with concurrent queries, and only when none were
// handed over. The reference stays valid while the tables live, which the SolvedState copy ensures
// for the query's duration.
const NodeParents& SolveSession::SolveTables::parents(const quendal::Game& game) {
    std::call_once(once_, [&] {
        if (!parents_) {
            parents_ = std::make_unique<NodeParents>(game);
        }
    });
    return *parents_;
}

HandBucketsResult SolveSession::node_hand_buckets(std::uint64_t node) const {
    // The copy holds shared owners of game, solver and tables, so a reset that drops the session's
    // own owners cannot free them mid-query.
    const SolvedState state = solved_state();
    if (!state) {
        return {};
    }
    // Any std::exception, std::bad_alloc included, becomes an empty answer here.
    try {
        return compute_node_hand_buckets(*state.game, *state.solver,
                                         state.tables->parents(*state.game), node);
    } catch (const std::exception&) {
        return {};
    }
}

// No let-go check and no catch in this query, unlike most of the others.
HandStrategyResult SolveSession::node_hand_strategy(std::uint64_t node) const {
    const SolvedState state = solved_state();
    return state ? compute_node_hand_strategy(*state.game, *state.solver,
                                              state.tables->parents(*state.game), node)
                 : HandStrategyResult{};
}

HandCombosResult SolveSession::node_hand_combos(std::uint64_t node) const {
    const SolvedState state = solved_state();
    if (!state) {
        return {};
    }
    return unless_let_go(state, compute_node_hand_combos(*state.game, *state.solver,
                                                         state.tables->parents(*state.game), node));
}

PocketActionEvsResult SolveSession::node_pocket_action_evs(std::uint64_t node, bool ip,
                                                           std::string_view first,
                                                           std::string_view second) const {
    const SolvedState state = solved_state();
    if (!state) {
        return {};
    }
    return unless_let_go(state, compute_node_pocket_action_evs(*state.game, *state.solver,
                                                               state.tables->parents(*state.game),
                                                               node, ip, first, second));
}

HandCombosResult SolveSession::node_seat_hand_combos(std::uint64_t node, bool ip) const {
    const SolvedState state = solved_state();
    if (!state) {
        return {};
    }
    return compute_node_seat_hand_combos(*state.game, *state.solver,
                                         state.tables->parents(*state.game), node, ip);
}

ActionStatsResult SolveSession::node_action_stats(std::uint64_t node) const {
    const SolvedState state = solved_state();
    if (!state) {
        return {};
    }
    try {
        return unless_let_go(state,
                             compute_node_action_stats(*state.game, *state.solver,
                                                       state.tables->parents(*state.game), node));
    } catch (const std::exception&) {
        return {};
    }
}

NodeStatsAndCombos SolveSession::node_stats_and_combos(std::uint64_t node) const {
    const SolvedState state = solved_state();
    if (!state) {
        return {};
    }
    return unless_let_go(state,
                         compute_node_stats_and_combos(*state.game, *state.solver,
                                                       state.tables->parents(*state.game), node));
}

// Reads only the game, so neither the solver nor a let-go check is involved.
ChanceCardClassesResult SolveSession::node_chance_card_classes(std::uint64_t node) const {
    const SolvedState state = solved_state();
    return state ? compute_node_chance_card_classes(*state.game, node) : ChanceCardClassesResult{};
}

HandDistributionsResult SolveSession::node_hand_distributions(std::uint64_t node) const {
    const SolvedState state = solved_state();
    if (!state) {
        return {};
    }
    // The bad_alloc handler must come before the std::exception one; since bad_alloc derives from
    // std::exception, the reverse order would swallow it as an empty answer.
    try {
        return unless_let_go(
            state, compute_node_hand_distributions(*state.game, *state.solver,
                                                   state.tables->parents(*state.game), node));
    } catch (const std::bad_alloc&) {
        throw;  // not the node's answer: asked again with memory, it is computed
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace quendal_app
