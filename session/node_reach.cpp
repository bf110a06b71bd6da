/*
 * Derives per-hand reach weights, matchups and action frequencies at the game's decision nodes
 * from the solver's average strategy. NodeParents records each node's first parent and child
 * position, so path_to gives the root-first path along which seat_reach_along multiplies strategy
 * probabilities. seat_reach combines that reach with the range and a Matchups filter that zeroes
 * hands with no opponent hand to face. acting_node and acting_child_values check sizes and lay
 * solver output out action-major. DecisionReachWalk computes the same reaches for every decision
 * node in one depth-first pass. UnblockedWeight, ev_offset and scaled_hand_value rescale hand
 * values.
 */
#include "session/node_reach.h"

#include "core/cfr_kernels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <deque>

namespace quendal_app {

namespace {

bool usable(float x) {
    // NaN fails the first test, so only positive finite values pass. Zero, negatives and
    // infinities are rejected.
    return x > 0.0f && std::isfinite(x);
}

}  // namespace

std::optional<ActingNode> acting_node(const quendal::Game& game, quendal::DiscountedCfr& solver,
                                      std::uint64_t index, bool need_children) {
    // Every failed check returns nullopt, so a caller gets a node only when all of its sizes
    // agree.
    if (index >= game.nodes().size()) {
        return std::nullopt;
    }
    ActingNode a;
    a.node = &game.nodes()[index];
    a.actions = a.node->actions.size();
    // need_children requires one child per action, for callers that go on to read child values.
    if (a.node->type != quendal::kDecisionNode || a.actions == 0 ||
        (need_children && a.node->children.size() < a.actions)) {
        return std::nullopt;
    }
    const quendal::CardContext& ctx = game.card_context();
    a.player = a.node->player;
    a.hands = ctx.pockets[a.player].size();
    // The range weights must line up one to one with the seat's pockets.
    if (a.hands == 0 || ctx.pocket_weights[a.player].size() != a.hands) {
        return std::nullopt;
    }
    a.strategy = solver.average_strategy_flat(index);
    // The flat strategy is action-major, actions times hands. Any other size is rejected.
    if (a.strategy.size() != a.actions * a.hands) {
        return std::nullopt;
    }
    return a;
}

std::optional<std::vector<std::vector<float>>> acting_child_values(
    quendal::Game& game, quendal::DiscountedCfr& solver, const ActingNode& acting,
    std::uint64_t index, std::span<const std::span<const float>> reaches) {
    const std::size_t children = acting.node->children.size();
    const std::size_t actions = acting.actions;
    const std::size_t hands = acting.hands;
    if (children < actions) {
        return std::nullopt;
    }
    // The solver returns one row per reach and child: row r*children + a belongs to child a under
    // reach r. Only the first `actions` children are copied.
    const std::vector<std::vector<float>> values =
        solver.compute_child_values(game, index, acting.player, reaches);
    std::vector<std::vector<float>> blocks(reaches.size());
    for (std::size_t r = 0; r < reaches.size(); ++r) {
        blocks[r].resize(actions * hands);
        for (std::size_t a = 0; a < actions; ++a) {
            const std::vector<float>& row = values[r * children + a];
            // A row of the wrong length voids the whole result, rather than leaving a block half
            // filled.
            if (row.size() != hands) {
                return std::nullopt;
            }
            // Each block is action-major like the strategy: action a's hands start at a*hands.
            std::copy(row.begin(), row.end(),
                      blocks[r].begin() + static_cast<std::ptrdiff_t>(a * hands));
        }
    }
    return blocks;
}

std::optional<std::vector<float>> acting_node_values(const ActingNode& acting,
                                                     const std::vector<float>& children) {
    const std::size_t actions = acting.actions;
    const std::size_t hands = acting.hands;
    if (acting.node->children.size() != actions || children.size() != actions * hands ||
        acting.strategy.size() != actions * hands) {
        return std::nullopt;
    }
    std::vector<float> values(hands, 0.0f);
    // Both inputs are action-major, actions by hands. The per-hand result starts at zero, and
    // fma_actions fills it from them.
    quendal::fma_actions(values.data(), acting.strategy.data(), children.data(), actions, hands);
    return values;
}

bool same_reach(std::span<const float> a, std::span<const float> b) {
    // Compares bits. Two empty spans match, 0.0 and -0.0 differ, and identical NaN bit patterns
    // match.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

NodeParents::NodeParents(const quendal::Game& game)
    : parent(game.nodes().size(), kNone), position(game.nodes().size(), 0) {
    const auto& nodes = game.nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t k = 0; k < nodes[i].children.size(); ++k) {
            const std::uint64_t child = nodes[i].children[k];
            // Only the first link to a child counts, scanning parents in index order. Links to the
            // root or out of range are ignored, so later walks follow a single tree.
            if (child < parent.size() && parent[child] == kNone && child != 0) {
                parent[child] = i;
                position[child] = static_cast<std::uint32_t>(k);
            }
        }
    }
}

std::optional<std::vector<std::pair<std::uint64_t, std::uint32_t>>> NodeParents::path_to(
    std::uint64_t node) const {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> path;
    std::uint64_t at = node;
    // Node 0 is the root, and its path is empty.
    while (at != 0) {
        // A path longer than the node count means a cycle. It fails just as a missing parent does.
        if (at >= parent.size() || parent[at] == kNone || path.size() > parent.size()) {
            return std::nullopt;
        }
        path.emplace_back(parent[at], position[at]);
        at = parent[at];
    }
    // The path is built leaf-first and returned root-first. For example, if 5 is child 2 of the
    // root and 9 is child 0 of 5, path_to(9) is {(0,2),(5,0)}.
    return std::vector<std::pair<std::uint64_t, std::uint32_t>>(path.rbegin(), path.rend());
}

std::uint64_t node_dead_cards(const quendal::Game& game, const quendal::NodeState& node) {
    // One bit per card code for the board, turn and river that are already dealt. Card codes must
    // be below 64 for these shifts.
    std::uint64_t dead = 0;
    for (const quendal::CardCode c : game.card_context().board_cards) {
        dead |= std::uint64_t{1} << c;
    }
    if (node.turn != quendal::kNoCard) {
        dead |= std::uint64_t{1} << node.turn;
    }
    if (node.river != quendal::kNoCard) {
        dead |= std::uint64_t{1} << node.river;
    }
    return dead;
}

template <typename Counts>
Matchups::Holders::Holders(const quendal::PocketList& pockets, Counts counts) {
    // A hand shares a card with at most two of three hands that share none.
    std::uint64_t taken = 0;
    int apart = 0;
    for (std::size_t j = 0; j < pockets.size() && apart < 3; ++j) {
        const std::uint64_t mask = quendal::pocket_mask(pockets[j]);
        if ((mask & taken) == 0 && counts(j)) {
            taken |= mask;
            ++apart;
        }
    }
    // When `all` is set, `in` and `card` stay empty, and meets returns true without reading them.
    if (apart == 3) {
        all = true;
        return;
    }
    // Otherwise each counted hand adds one to total and one under each of its two cards.
    in.assign(pockets.size(), 0);
    for (std::size_t j = 0; j < pockets.size(); ++j) {
        if (counts(j)) {
            in[j] = 1;
            ++total;
            ++card[quendal::pocket_low(pockets[j])];
            ++card[quendal::pocket_high(pockets[j])];
        }
    }
}

bool Matchups::Holders::meets(quendal::Pocket pocket, quendal::PocketIndex same) const {
    if (all) {
        return true;
    }
    // `same` indexes the identical pocket in this list. That pocket was subtracted under both its
    // cards, so it is added back once.
    const std::uint32_t both = same != quendal::kNoPocket && same < in.size() ? in[same] : 0;
    // Counted hands sharing no card with pocket number total minus both card counts plus the
    // identical one. For example, with total 5, two counted hands on each card and the identical
    // hand counted, 5+1 > 4, leaving two.
    return total + both > card[quendal::pocket_low(pocket)] + card[quendal::pocket_high(pocket)];
}

namespace {

bool reaches(std::span<const float> reach, std::size_t h) {
    return h < reach.size() && usable(reach[h]);
}

}  // namespace

Matchups::Matchups(const quendal::CardContext& ctx, int seat, std::span<const float> own_reach,
                   std::span<const float> opponent_reach, std::uint64_t dead_cards)
    : ctx_(&ctx), seat_(seat), dead_cards_(dead_cards), opponent_([&] {
          const int opponent = 1 - seat;
          const quendal::PocketList& pockets = ctx.pockets[opponent];
          // The seat's hands with positive reach are the holders that each opponent hand is tested
          // against.
          const Holders own(ctx.pockets[seat],
                            [&](std::size_t h) { return reaches(own_reach, h); });
          const auto dealt = [&](std::size_t j) {
              // An opponent hand counts only if it has reach and at least one reaching hand of the
              // seat shares no card with it.
              return reaches(opponent_reach, j) &&
                     own.meets(pockets[j], ctx.same_hand[opponent][j]);
          };
          Holders there(pockets, dealt);
          // If no opponent hand qualifies, the opponent's range is used instead, minus hands that
          // hold dead cards. A node whose reach is all zero therefore still filters by the range.
          if (there.all || there.total > 0) {
              return there;
          }
          const std::vector<float>& range = ctx.pocket_weights[opponent];
          return Holders(pockets, [&](std::size_t j) {
              return reaches(range, j) && (quendal::pocket_mask(pockets[j]) & dead_cards) == 0;
          });
      }()) {}

bool Matchups::operator()(std::size_t h) const {
    // True when some counted opponent hand shares no card with the seat's hand h.
    return opponent_.meets(ctx_->pockets[seat_][h], ctx_->same_hand[seat_][h]);
}

void Matchups::drop_unmatched(std::span<double> weights) const {
    // When every hand has a partner, there is nothing to drop.
    if (opponent_.all) {
        return;
    }
    // Only the overlap of the weights and the seat's pockets is touched.
    const std::size_t n = std::min(weights.size(), ctx_->pockets[seat_].size());
    for (std::size_t h = 0; h < n; ++h) {
        if (!(*this)(h)) {
            weights[h] = 0.0;
        }
    }
}

bool Matchups::any_possible() const {
    const quendal::PocketList& pockets = ctx_->pockets[seat_];
    const std::vector<float>& range = ctx_->pocket_weights[seat_];
    for (std::size_t h = 0; h < pockets.size() && h < range.size(); ++h) {
        // A hand is possible if it is in the range, holds no dead card and has an opponent
        // partner.
        if (usable(range[h]) && (quendal::pocket_mask(pockets[h]) & dead_cards_) == 0 &&
            (*this)(h)) {
            return true;
        }
    }
    return false;
}

std::vector<float> seat_reach_along(
    const quendal::Game& game, quendal::DiscountedCfr& solver,
    const std::vector<std::pair<std::uint64_t, std::uint32_t>>& path, int seat,
    std::span<const float> initial, std::uint64_t dead_cards) {
    const quendal::PocketList& pockets = game.card_context().pockets[seat];
    std::vector<float> reach(pockets.size(), 0.0f);
    for (std::size_t j = 0; j < pockets.size(); ++j) {
        // Missing initial entries count as zero. Hands with unusable weights or dead cards start
        // at zero.
        const float w = j < initial.size() ? initial[j] : 0.0f;
        reach[j] = usable(w) && (quendal::pocket_mask(pockets[j]) & dead_cards) == 0 ? w : 0.0f;
    }
    for (const auto& [ancestor, taken] : path) {
        const quendal::NodeState& node = game.nodes()[ancestor];
        const std::size_t actions = node.actions.size();
        // Only the seat's own decisions scale its reach. Other node types, opponent nodes and
        // out-of-range positions are skipped.
        if (node.type != quendal::kDecisionNode || node.player != seat || taken >= actions) {
            continue;
        }
        const std::vector<float> strategy = solver.average_strategy_flat(ancestor);
        // A strategy of the wrong size leaves the reach unchanged at that ancestor.
        if (strategy.size() != actions * pockets.size()) {
            continue;
        }
        for (std::size_t j = 0; j < pockets.size(); ++j) {
            const float p = strategy[taken * pockets.size() + j];
            // An unusable probability for the taken action zeroes the hand's reach from here on.
            reach[j] *= usable(p) ? p : 0.0f;
        }
    }
    return reach;
}

double reach_weight(float weight, float reach) {
    // !(reach > 0) also rejects NaN.
    if (!usable(weight) || !(reach > 0.0f)) {
        return 0.0;
    }
    const double w = static_cast<double>(weight) * reach;
    // For example, weight 0.5 and reach 0.4 give 0.2. An infinite product gives 0.
    return std::isfinite(w) ? w : 0.0;
}

SeatReach seat_reach(const quendal::Game& game, quendal::DiscountedCfr& solver,
                     const std::vector<std::pair<std::uint64_t, std::uint32_t>>& path, int seat,
                     std::uint64_t dead_cards) {
    const quendal::CardContext& ctx = game.card_context();
    const int opponent = 1 - seat;
    const std::vector<float> ones(ctx.pockets[seat].size(), 1.0f);
    // The seat's reach starts from ones, so reach_weight applies its range only once. The
    // opponent's reach starts from its range.
    const std::vector<float> reach = seat_reach_along(game, solver, path, seat, ones, dead_cards);
    const std::vector<float> opponent_reach =
        seat_reach_along(game, solver, path, opponent, ctx.pocket_weights[opponent], dead_cards);
    const std::vector<float>& range = ctx.pocket_weights[seat];
    std::vector<double> weights(reach.size(), 0.0);
    for (std::size_t h = 0; h < reach.size() && h < range.size(); ++h) {
        weights[h] = reach_weight(range[h], reach[h]);
    }
    SeatReach result{std::move(weights), Matchups(ctx, seat, reach, opponent_reach, dead_cards)};
    // Hands that no opponent hand can be matched against are zeroed.
    result.matchups.drop_unmatched(result.weights);
    return result;
}

std::vector<double> seat_reach_weights(
    const quendal::Game& game, quendal::DiscountedCfr& solver,
    const std::vector<std::pair<std::uint64_t, std::uint32_t>>& path, int seat,
    std::uint64_t dead_cards) {
    return seat_reach(game, solver, path, seat, dead_cards).weights;
}

std::vector<double> live_range_weights(const quendal::Game& game, int seat,
                                       std::uint64_t dead_cards) {
    const quendal::CardContext& ctx = game.card_context();
    const quendal::PocketList& pockets = ctx.pockets[seat];
    const std::vector<float>& range = ctx.pocket_weights[seat];
    std::vector<double> weights(pockets.size(), 0.0);
    for (std::size_t h = 0; h < pockets.size() && h < range.size(); ++h) {
        if (usable(range[h]) && (quendal::pocket_mask(pockets[h]) & dead_cards) == 0) {
            weights[h] = range[h];
        }
    }
    return weights;
}

std::optional<std::vector<double>> acting_hand_weights(const quendal::Game& game,
                                                       quendal::DiscountedCfr& solver,
                                                       const NodeParents& parents,
                                                       std::uint64_t index,
                                                       const ActingNode& acting) {
    const auto path = parents.path_to(index);
    if (!path) {
        return std::nullopt;
    }
    const std::uint64_t dead = node_dead_cards(game, *acting.node);
    SeatReach reach = seat_reach(game, solver, *path, acting.player, dead);
    // If the strategy leaves every hand at zero weight, the live range is used instead, so the
    // node still has weights. Unmatched hands are still dropped.
    if (std::none_of(reach.weights.begin(), reach.weights.end(),
                     [](double w) { return w > 0.0; })) {
        reach.weights = live_range_weights(game, acting.player, dead);
        reach.matchups.drop_unmatched(reach.weights);
    }
    // Only the weights are returned; the matchups are discarded.
    return std::move(reach.weights);
}

std::vector<float> reach_weighted_frequencies(std::span<const float> strategy, std::size_t actions,
                                              std::size_t hands, std::span<const double> weights,
                                              const Matchups& matchups) {
    // Inconsistent sizes give an empty vector, which callers can tell apart from the all-zero
    // result below.
    if (actions == 0 || hands == 0 || strategy.size() != actions * hands) {
        return {};
    }
    const std::size_t n = std::min(hands, weights.size());
    double total = 0.0;
    for (std::size_t h = 0; h < n; ++h) {
        total += weights[h];
    }
    std::vector<float> frequencies(actions);
    // A zero, negative, NaN or infinite total switches to the plain mean.
    const bool weighted = total > 0.0 && std::isfinite(total);
    // With no weights and no possible hand, every action gets 0.
    if (!weighted && !matchups.any_possible()) {
        return std::vector<float>(actions, 0.0f);
    }
    for (std::size_t a = 0; a < actions; ++a) {
        const float* row = strategy.data() + a * hands;
        double sum = 0.0;
        if (weighted) {
            // Four running sums, so that the additions overlap.
            double s[4] = {0.0, 0.0, 0.0, 0.0};
            std::size_t h = 0;
            for (; h + 4 <= n; h += 4) {
                for (std::size_t k = 0; k < 4; ++k) {
                    s[k] += weights[h + k] * row[h + k];
                }
            }
            for (; h < n; ++h) {
                s[0] += weights[h] * row[h];
            }
            // For example, weights {2,1} and a row of {0.5,1.0} give (1+1)/3, about 0.667.
            sum = (s[0] + s[1]) + (s[2] + s[3]);
            frequencies[a] = static_cast<float>(sum / total);
        } else {
            // As the engine's plain mean computes it, over the hands that
            // can be at the node.
            std::size_t counted = 0;
            // For example, a row of {0.2,0.6,1.0} with the third hand unmatched gives 0.4.
            for (std::size_t h = 0; h < hands; ++h) {
                if (matchups(h)) {
                    sum += row[h];
                    ++counted;
                }
            }
            frequencies[a] = static_cast<float>(sum / static_cast<double>(counted));
        }
    }
    return frequencies;
}

namespace {

// The decision nodes between two looks at the stop.
constexpr std::size_t kStopLookEvery = 256;

// The walk of walk_decision_reach. A level's reach rows are written only
// where they differ from the level above (the acting seat's after its
// action, both seats' after a deal); the others point up.
class DecisionReachWalk {
public:
    // Precomputes each seat's usable range weights and, for each card code, the hands holding that
    // card. A deal can then zero the blocked hands without scanning every pocket.
    DecisionReachWalk(const quendal::Game& game, quendal::DiscountedCfr& solver,
                      const NodeParents& parents, const DecisionReachVisitor& visit,
                      const quendal::StopRequest& stop)
        : game_(game),
          ctx_(game.card_context()),
          solver_(solver),
          parents_(parents),
          visit_(visit),
          stop_(stop) {
        for (int seat = 0; seat < 2; ++seat) {
            const quendal::PocketList& pockets = ctx_.pockets[seat];
            const std::vector<float>& range = ctx_.pocket_weights[seat];
            range_[seat].assign(pockets.size(), 0.0);
            for (std::size_t h = 0; h < pockets.size() && h < range.size(); ++h) {
                range_[seat][h] = usable(range[h]) ? range[h] : 0.0;
            }
            for (std::size_t h = 0; h < pockets.size(); ++h) {
                // Each hand is listed under both of its cards.
                holders_[seat][quendal::pocket_low(pockets[h])].push_back(
                    static_cast<std::uint32_t>(h));
                holders_[seat][quendal::pocket_high(pockets[h])].push_back(
                    static_cast<std::uint32_t>(h));
            }
        }
    }

    void run() {
        const auto& nodes = game_.nodes();
        // An empty game or a terminal root has no decision to visit.
        if (nodes.empty() || nodes[0].type == quendal::kTerminalNode) {
            return;
        }
        const std::uint64_t dead = node_dead_cards(game_, nodes[0]);
        std::array<const float*, 2> reach{};
        for (int seat = 0; seat < 2; ++seat) {
            float* row = level_row(0, seat);
            const quendal::PocketList& pockets = ctx_.pockets[seat];
            for (std::size_t h = 0; h < pockets.size(); ++h) {
                // Root reach is 1 for hands clear of the root's dead cards and 0 otherwise.
                // Strategy probabilities are multiplied in further down.
                row[h] = (quendal::pocket_mask(pockets[h]) & dead) == 0 ? 1.0f : 0.0f;
            }
            reach[seat] = row;
        }
        walk(0, 0, dead, reach);
    }

private:
    float* level_row(std::size_t depth, int seat) {
        // Levels are added on first use. A level's rows are reused by every sibling at that depth,
        // because each child's subtree is finished before the next sibling overwrites them.
        while (levels_.size() <= depth) {
            levels_.emplace_back();
            for (int s = 0; s < 2; ++s) {
                levels_.back()[s].resize(ctx_.pockets[s].size());
            }
        }
        return levels_[depth][seat].data();
    }

    void walk(std::uint64_t index, std::size_t depth, std::uint64_t dead,
              std::array<const float*, 2> reach) {
        const auto& nodes = game_.nodes();
        const quendal::NodeState& node = nodes[index];
        std::vector<float> strategy;
        const int player = node.player;
        const bool decision = node.type == quendal::kDecisionNode && (player == 0 || player == 1);
        std::size_t hands = 0;
        if (decision) {
            // The stop is checked through throw_if_stopped on every kStopLookEvery-th decision
            // node.
            if (++visited_ % kStopLookEvery == 0) {
                quendal::throw_if_stopped(stop_);
            }
            hands = ctx_.pockets[player].size();
            strategy = solver_.average_strategy_flat(index);
            // A strategy of the wrong size is cleared. The node is still visited with it empty,
            // and its children keep the parent's reach.
            if (strategy.size() != node.actions.size() * hands) {
                strategy.clear();
            }
            // As reach_weight gives them: a reach is a product of
            // probabilities, finite and not negative.
            const std::vector<double>& range = range_[player];
            weights_.resize(hands);
            for (std::size_t h = 0; h < hands; ++h) {
                weights_[h] = range[h] * reach[player][h];
            }
            const int opponent = 1 - player;
            const Matchups matchups(ctx_, player, std::span(reach[player], hands),
                                    std::span(reach[opponent], ctx_.pockets[opponent].size()),
                                    dead);
            matchups.drop_unmatched(weights_);
            // weights_ is a member reused at every decision node, so the visitor must copy
            // anything it keeps from it before returning.
            visit_(index, strategy, weights_, matchups);
        }
        for (std::size_t k = 0; k < node.children.size(); ++k) {
            const std::uint64_t child = node.children[k];
            // Only the child's recorded parent link is followed, so a node reached through several
            // links is walked once. Terminal children are skipped.
            if (child >= nodes.size() || parents_.parent[child] != index ||
                parents_.position[child] != k || nodes[child].type == quendal::kTerminalNode) {
                continue;
            }
            std::array<const float*, 2> next = reach;
            // The actor's row for child k is its reach times action k's probability. The other
            // seat keeps the parent's row.
            if (decision && !strategy.empty() && k < node.actions.size()) {
                float* row = level_row(depth + 1, player);
                const float* taken = strategy.data() + k * hands;
                for (std::size_t h = 0; h < hands; ++h) {
                    const float p = taken[h];
                    row[h] = reach[player][h] * (usable(p) ? p : 0.0f);
                }
                next[player] = row;
            }
            const std::uint64_t child_dead = node_dead_cards(game_, nodes[child]);
            // Cards dealt on the way to the child zero every hand that holds them, for both seats.
            // A row not yet at this level is copied first, so the parent's row stays intact.
            if (const std::uint64_t dealt = child_dead & ~dead; dealt != 0) {
                for (int seat = 0; seat < 2; ++seat) {
                    float* row = level_row(depth + 1, seat);
                    if (next[seat] != row) {
                        std::copy(next[seat], next[seat] + ctx_.pockets[seat].size(), row);
                    }
                    // Clearing the lowest set bit on each pass handles one dealt card at a time.
                    for (std::uint64_t cards = dealt; cards != 0; cards &= cards - 1) {
                        for (const std::uint32_t h : holders_[seat][std::countr_zero(cards)]) {
                            row[h] = 0.0f;
                        }
                    }
                    next[seat] = row;
                }
            }
            // The recursion goes as deep as the tree.
            walk(child, depth + 1, child_dead, next);
        }
    }

    const quendal::Game& game_;
    const quendal::CardContext& ctx_;
    quendal::DiscountedCfr& solver_;
    const NodeParents& parents_;
    const DecisionReachVisitor& visit_;
    const quendal::StopRequest& stop_;
    std::size_t visited_ = 0;  // decision nodes
    // One pair of rows per level of depth; a deque, so rows stay put as it grows.
    std::deque<std::array<std::vector<float>, 2>> levels_;
    // Each seat's range weights, 0 where not usable.
    std::array<std::vector<double>, 2> range_;
    // Each seat's hands holding a card, by card code.
    std::array<std::array<std::vector<std::uint32_t>, quendal::kCardCount>, 2> holders_;
    std::vector<double> weights_;
};

}  // namespace

void walk_decision_reach(const quendal::Game& game, quendal::DiscountedCfr& solver,
                         const NodeParents& parents, const DecisionReachVisitor& visit,
                         const quendal::StopRequest& stop) {
    DecisionReachWalk(game, solver, parents, visit, stop).run();
}

UnblockedWeight::UnblockedWeight(const quendal::CardContext& ctx, int opponent,
                                 std::span<const float> weights)
    : ctx_(ctx), seat_(1 - opponent), weights_(weights) {
    const quendal::PocketList& pockets = ctx.pockets[opponent];
    for (std::size_t j = 0; j < pockets.size() && j < weights.size(); ++j) {
        // Only usable weights add to the total and to the sums of both of the hand's cards.
        if (usable(weights[j])) {
            total_ += weights[j];
            card_[quendal::pocket_low(pockets[j])] += weights[j];
            card_[quendal::pocket_high(pockets[j])] += weights[j];
        }
    }
}

double UnblockedWeight::operator()(std::size_t h) const {
    const quendal::Pocket pocket = ctx_.pockets[seat_][h];
    double same = 0.0;
    const quendal::PocketIndex index = ctx_.same_hand[seat_][h];
    if (index != quendal::kNoPocket && index < weights_.size() && usable(weights_[index])) {
        same = weights_[index];
    }
    // The opponent weight sharing no card with hand h. The identical opponent hand was subtracted
    // under both cards, so it is added back once. For example, total 10, card sums 3 and 2.5 and
    // identical hand 1 give 5.5.
    const double m =
        total_ - card_[quendal::pocket_low(pocket)] - card_[quendal::pocket_high(pocket)] + same;
    // Negative or non-finite results give 0.
    return m > 0.0 && std::isfinite(m) ? m : 0.0;
}

double ev_offset(const quendal::Game& game, const quendal::NodeState& node) {
    // The pot plus twice the matched amount, summed in 64 bits and then cast to 32. For example,
    // pot 100 and matched 50 give 200, so the offset is 100.
    const std::int32_t total = static_cast<std::int32_t>(
        static_cast<std::int64_t>(game.config().starting_pot) + 2 * std::int64_t{node.matched});
    return static_cast<double>(total) * 0.5;
}

double scaled_hand_value(double value, double normaliser, double unblocked, double offset) {
    double x = value;
    if (normaliser > 0.0 && unblocked > 0.0) {
        // Rescaled only when both factors are positive. For example, value 3, normaliser 10,
        // unblocked 5 and offset 100 give 106.
        x *= normaliser / unblocked;
    }
    if (std::isfinite(offset) && offset > 0.0 && std::isfinite(x)) {
        x += offset;
    }
    // A non-finite result becomes 0.
    return std::isfinite(x) ? x : 0.0;
}

}  // namespace quendal_app
