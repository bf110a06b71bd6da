/*
 * Computes one row per action of a decision node: the acting seat's mean frequency, its weighted
 * combos, its EV and its equity against the opponent. action_stats_inputs gathers the acting node,
 * the acting seat's reach along the path from the root, and the opponent's range weights with
 * blocked hands zeroed. compute_node_action_stats then asks for the acting seat's values at the
 * node's children, using those opponent weights as reach, and passes them to
 * action_stats_from_values. That function rescales the values, adds the node's EV offset, and
 * measures equity by sampling runouts, or exactly once the board is complete.
 */
#include "session/action_stats.h"

#include "session/action_labels.h"
#include "session/equity_sampling.h"
#include "session/node_reach.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace quendal_app {

namespace {

// Exact equity on a complete board from the runout's stored strengths.
double river_equity(const quendal::CardContext& ctx, const quendal::NodeState& node, int player,
                    const std::vector<double>& hero, const std::vector<float>& villain) {
    // The runout record holds stored strength keys for each pocket on this turn and river. A
    // larger key beats a smaller one.
    const quendal::RunoutRecord& record = ctx.runout_record(node.turn, node.river);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // If either seat has two or fewer stored entries, the result is NaN rather than a figure.
    if (record.seats[0].size() <= 2 || record.seats[1].size() <= 2) {
        return nan;
    }
    // Spreads the sparse entries into a per-pocket table. Pockets without an entry keep 0, which
    // the loops below skip, and entries whose pocket index is out of range are dropped.
    std::array<std::vector<std::uint32_t>, 2> strength;
    for (int seat = 0; seat < 2; ++seat) {
        strength[seat].assign(ctx.pockets[seat].size(), 0);
        for (const quendal::StrengthEntry& e : record.seats[seat]) {
            if (e.pocket < strength[seat].size()) {
                strength[seat][e.pocket] = e.key;
            }
        }
    }
    const int opponent = 1 - player;
    double total = 0.0, wins = 0.0, ties = 0.0;
    for (std::size_t h = 0; h < hero.size(); ++h) {
        const std::uint32_t mine = strength[player][h];
        // The negated test also skips a NaN weight.
        if (!(hero[h] > 0.0) || mine == 0) {
            continue;
        }
        const std::uint64_t mask = quendal::pocket_mask(ctx.pockets[player][h]);
        for (std::size_t j = 0; j < villain.size(); ++j) {
            const std::uint32_t theirs = strength[opponent][j];
            // Two pockets that share a card cannot both be dealt, so overlapping pairs are left
            // out.
            if (!(villain[j] > 0.0f) || theirs == 0 ||
                (quendal::pocket_mask(ctx.pockets[opponent][j]) & mask) != 0) {
                continue;
            }
            // A matchup weighs hero weight times villain weight. For example, 0.5 × 0.4 adds 0.2
            // to the total and also counts it as a win or a tie when the hero's key is greater or
            // equal.
            const double t = hero[h] * villain[j];
            total += t;
            wins += mine > theirs ? t : 0.0;
            ties += mine == theirs ? t : 0.0;
        }
    }
    // Ties count half: wins of 0.3 and ties of 0.2 out of a total of 1.0 give 0.4. With no
    // weighted matchup at all, the result is NaN.
    return total > 0.0 ? (ties * 0.5 + wins) / total : nan;
}

}  // namespace

std::optional<ActionStatsInputs> action_stats_inputs(const quendal::Game& game,
                                                     quendal::DiscountedCfr& solver,
                                                     const NodeParents& parents,
                                                     std::uint64_t index) {
    std::optional<ActingNode> acting = acting_node(game, solver, index, true);
    if (!acting) {
        return std::nullopt;
    }
    // The path from the root is needed for the acting seat's reach. Without one, the node yields
    // nothing.
    const auto path = parents.path_to(index);
    if (!path) {
        return std::nullopt;
    }
    const quendal::CardContext& ctx = game.card_context();
    // The opponent's range weights, with the hands that hold a card dealt on
    // the way at 0.
    const std::uint64_t dealt = node_dead_cards(game, *acting->node);
    const int opponent = 1 - acting->player;
    ActionStatsInputs inputs;
    inputs.villain = ctx.pocket_weights[opponent];
    // The loop is bounded by both sizes, so a weight list and a pocket list of different lengths
    // cannot be read past either end.
    for (std::size_t j = 0; j < inputs.villain.size() && j < ctx.pockets[opponent].size(); ++j) {
        if ((quendal::pocket_mask(ctx.pockets[opponent][j]) & dealt) != 0) {
            inputs.villain[j] = 0.0f;
        }
    }
    SeatReach own = seat_reach(game, solver, *path, acting->player, dealt);
    inputs.own = std::move(own.weights);
    // Frequencies are averaged with the reach weights, so a hand that rarely reaches the node
    // moves the mean little.
    inputs.mean = reach_weighted_frequencies(acting->strategy, acting->actions, acting->hands,
                                             inputs.own, own.matchups);
    // The move comes last because the call above still reads acting->strategy, actions and hands.
    inputs.acting = std::move(*acting);
    return inputs;
}

ActionStatsResult compute_node_action_stats(quendal::Game& game, quendal::DiscountedCfr& solver,
                                            const NodeParents& parents, std::uint64_t index) {
    const std::optional<ActionStatsInputs> inputs =
        action_stats_inputs(game, solver, parents, index);
    if (!inputs) {
        return {};
    }
    const std::span<const float> reach(inputs->villain);
    // Only one opponent reach is passed, so the single returned A × H block is front().
    const auto children =
        acting_child_values(game, solver, inputs->acting, index, std::span(&reach, 1));
    if (!children) {
        return {};
    }
    return action_stats_from_values(game, index, *inputs, children->front());
}

ActionStatsResult action_stats_from_values(const quendal::Game& game, std::uint64_t index,
                                           const ActionStatsInputs& inputs,
                                           const std::vector<float>& child_values) {
    ActionStatsResult result;
    const quendal::NodeState& node = *inputs.acting.node;
    const std::size_t actions = inputs.acting.actions;
    const quendal::CardContext& ctx = game.card_context();
    const int player = inputs.acting.player;
    const int opponent = 1 - player;
    const std::size_t hands = inputs.acting.hands;
    const std::vector<float>& strategy = inputs.acting.strategy;
    const std::vector<double>& own = inputs.own;
    const std::vector<float>& villain = inputs.villain;
    // child_values and strategy are both action-major (index a * hands + h). Any size mismatch
    // returns a result whose ok is false.
    if (child_values.size() != actions * hands || own.size() != hands) {
        return result;
    }
    for (std::size_t a = 0; a < actions; ++a) {
        result.frequency.push_back(a < inputs.mean.size() ? inputs.mean[a] : 0.0f);
    }
    // A node without a positive pot labels its sizes against the configured starting pot.
    const std::int32_t pot = node.pot >= 1 ? node.pot : game.config().starting_pot;
    const UnblockedWeight unblocked(ctx, opponent, villain);
    const double normaliser = ctx.matchup_normaliser;
    const double offset = ev_offset(game, node);
    for (std::size_t a = 0; a < actions; ++a) {
        result.labels.push_back(action_display_label(node.actions[a], pot));
        result.codes.push_back(action_code(node.actions[a], pot));
        double combos = 0.0, ev_sum = 0.0;
        for (std::size_t h = 0; h < hands; ++h) {
            const float p = strategy[a * hands + h];
            if (!(own[h] > 0.0) || !(p > 0.0f)) {
                continue;
            }
            // k is the combos that take this action: the reach weight times the action
            // probability. For example, reach 0.8 and probability 0.25 give 0.2 combos.
            const double k = static_cast<double>(p) * own[h];
            combos += k;
            double x = child_values[a * hands + h];
            const double m = unblocked(h);
            if (normaliser > 0.0 && m > 0.0) {
                // Rescales the value by the normaliser over the hand's unblocked opponent weight.
                // When either is not positive, the raw value is kept. A non-finite value still
                // adds combos but adds no EV.
                x *= normaliser / m;
            }
            if (std::isfinite(x)) {
                ev_sum += k * x;
            }
        }
        result.combos.push_back(combos);
        double ev = combos > 0.0 ? ev_sum / combos : 0.0;
        // The offset is added only when it is finite and positive.
        if (std::isfinite(offset) && offset > 0.0 && std::isfinite(ev)) {
            ev += offset;
        }
        result.ev.push_back(ev);
    }

    // Seeding from the node index makes repeated queries on one node give the same equities.
    std::mt19937 generator(static_cast<std::uint32_t>(index) ^ 0xC0FFEEu);
    // 4000 samples once the turn is known, 6000 on the flop.
    const std::uint32_t samples = node.turn != quendal::kNoCard ? 4000 : 6000;
    std::vector<quendal::CardCode> flop(
        ctx.board_cards.begin(),
        ctx.board_cards.begin() +
            static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, ctx.board_cards.size())));
    // The actions share one generator in turn, so an action's sampled equity also depends on how
    // many draws the actions before it used.
    for (std::size_t a = 0; a < actions; ++a) {
        std::vector<double> hero(hands, 0.0);
        for (std::size_t h = 0; h < hands; ++h) {
            // The equity is that of the combos taking this action: each weight is the same product
            // as k above, or 0 when it is not positive or not finite.
            const double q = own[h] * strategy[a * hands + h];
            hero[h] = own[h] > 0.0 && strategy[a * hands + h] > 0.0f && std::isfinite(q) ? q : 0.0;
        }
        double e = 0.0;
        // A missing turn or river card means sampling. A complete board is measured exactly from
        // the stored strengths.
        if (node.turn == quendal::kNoCard || node.river == quendal::kNoCard) {
            e = sample_equity_vs_range(generator, flop, node.turn, node.river, ctx.pockets[player],
                                       ctx.pockets[opponent], hero, villain, samples);
        } else {
            e = river_equity(ctx, node, player, hero, villain);
        }
        result.equity.push_back(std::isfinite(e) ? std::clamp(e, 0.0, 1.0)
                                                 : std::numeric_limits<double>::quiet_NaN());
    }
    result.ok = true;
    return result;
}

}  // namespace quendal_app
