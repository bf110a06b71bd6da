// How many bets and raises one line of a configuration's tree can hold,
// judged without building the tree.
//
// What a decision node offers, and where each action leads, depends on its
// betting state alone (street, actor, stacks, pot, bet level, what was done
// last): never on the cards dealt. The search walks betting states, not
// nodes, and keeps for each a proven bound on the rest of a line from it.
// A state whose bound already keeps every line through it within the limit
// is not expanded. The bound follows each street's cheapest raises: each
// raise adds at least the last one (the minimum raise) and at least what
// the raiser's smallest size adds at that bet level, so a line holds no
// more raises than the stack has room for at those steps.
#include "core/action_plan.h"
#include "core/betting_state_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quendal {

namespace {

constexpr double kNoStep = std::numeric_limits<double>::infinity();

// Expanded states between two looks at whether the search is to stop.
constexpr std::size_t kStopLookEvery = 1024;

// Geometric share of the pot at a spread of `spr` over `streets` streets,
// within the size's cap.
double geometric_share(const BetSize& size, double spr, int streets) {
    double share = (std::pow(2.0 * spr + 1.0, 1.0 / streets) - 1.0) * 0.5;
    if (std::isfinite(size.geometric_cap)) {
        share = std::min(size.geometric_cap, share);
    }
    return share;
}

// The least a first bet by `size` can be on a street that starts with
// `pot` in the middle and `stack` behind each player; kNoStep for an all-in.
double first_bet_floor(const BetSize& size, double pot, double stack, int street) {
    switch (size.kind) {
        case kPotFraction:
            return std::max(1.0, pot * size.value - 0.5);
        case kChips:
            return std::max(1.0, double(size.chips));
        case kGeometric: {
            const int streets = size.geometric_streets != 0 ? size.geometric_streets : 3 - street;
            if (streets <= 0 || !(pot > 0.0)) {
                return 1.0;
            }
            return std::max(1.0, pot * geometric_share(size, stack / pot, streets) - 0.5);
        }
        case kAllIn:
            return kNoStep;
        default:
            return 1.0;
    }
}

// The least a raise by `size` adds over the bet level `level` (street
// amounts) before the minimum raise applies; kNoStep for an all-in. A
// geometric raise can fall to the minimum raise.
double raise_step_floor(const BetSize& size, double pot, double level) {
    switch (size.kind) {
        case kPotFraction:
            return std::max(0.0, (pot + 2.0 * level) * size.value - 0.5);
        case kRelativeRaise:
            return std::max(0.0, level * (size.value - 1.0) - 0.5);
        case kChips:
            return std::max(0.0, double(size.chips));
        case kAllIn:
            return kNoStep;
        default:
            return 0.0;
    }
}

// One street's cheapest line: from a pot and the room each stack leaves,
// the smallest first bet of each seat, then raises by the least each seat's
// sizes add. Every step of a real line adds at least as much, and a larger
// bet level or step never leaves room for more steps, so no line of the
// street holds more bets and raises than this one.
struct StreetBound {
    const StreetConfig* sizes = nullptr;
    double pot = 0.0;
    double room = 0.0;
    std::array<double, 2> first_bet{kNoStep, kNoStep};

    double raise_floor(int seat, double level) const {
        const std::vector<BetSize>& raises = seat == 0 ? sizes->oop.raises : sizes->ip.raises;
        double floor = kNoStep;
        for (const BetSize& size : raises) {
            floor = std::min(floor, raise_step_floor(size, pot, level));
        }
        return floor;
    }

    // Bets and raises from the bet level `level`, just raised by `step`,
    // with `seat` to act; the last may be an all-in. Stops past `cap`.
    std::size_t raises_from(int seat, double level, double step, std::size_t cap) const {
        std::size_t count = 0;
        bool by_minimum = false;  // the last raise added the step before it
        while (count <= cap) {
            if (by_minimum) {
                // A run of raises by the minimum raise alone, stepped over
                // at once: the same levels, added one by one.
                for (std::size_t k = minimum_raises(level, step, cap + 1 - count); k > 0; --k) {
                    if (level + step >= room) {
                        return count + 1;
                    }
                    level += step;
                    ++count;
                    seat = 1 - seat;
                }
                if (count > cap) {
                    break;
                }
            }
            const double floor = raise_floor(seat, level);
            if (floor == kNoStep) {
                return count + 1;
            }
            const double next = std::max({step, floor, 1.0});
            if (level + next >= room) {
                return count + 1;
            }
            by_minimum = next == step;
            level += next;
            step = next;
            ++count;
            seat = 1 - seat;
        }
        return count;
    }

    // How many of the next raises (at most `most`) add just `step` from the
    // bet level `level`: while neither seat's least step passes it. Where
    // every seat's least step grows with the level, each of a run of k such
    // raises does when both seats' least steps at the level of its last
    // (taken a little high, as the levels are added one by one) are within
    // it; elsewhere, none is counted so.
    std::size_t minimum_raises(double level, double step, std::size_t most) const {
        if (!(step >= 1.0) || !floors_grow()) {
            return 0;
        }
        const auto within = [&](std::size_t k) {
            double last = level + double(k - 1) * step;
            last += 1e-9 * (1.0 + std::fabs(last));
            return std::max(raise_floor(0, last), raise_floor(1, last)) <= step;
        };
        if (most == 0 || !within(1)) {
            return 0;
        }
        std::size_t low = 1;  // within
        std::size_t high = most;
        while (low < high) {
            const std::size_t middle = low + (high - low + 1) / 2;
            if (within(middle)) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        return low;
    }

    // Every raise size's least step grows with the bet level (or stays).
    bool floors_grow() const {
        for (const StreetSizes* seat : {&sizes->oop, &sizes->ip}) {
            for (const BetSize& size : seat->raises) {
                if ((size.kind == kPotFraction && !(size.value >= 0.0)) ||
                    (size.kind == kRelativeRaise && !(size.value >= 1.0))) {
                    return false;
                }
            }
        }
        return true;
    }

    // From a point where nobody has bet: OOP may open when `oop_to_act`,
    // and IP may open after OOP's check.
    std::size_t from_opening(bool oop_to_act, std::size_t cap) const {
        std::size_t most = 0;
        for (const int seat : {0, 1}) {
            if (seat == 0 && !oop_to_act) {
                continue;
            }
            // An all-in (a size or the threshold) is one more at most.
            std::size_t count = 1;
            if (const double bet = first_bet[seat]; bet < room) {
                count += raises_from(1 - seat, bet, bet, cap);
            }
            most = std::max(most, count);
        }
        return most;
    }
};

void set_first_bets(StreetBound& bound, int street, double pot_low, double pot_high,
                    double stack_low, double stack_high) {
    const StreetConfig& sizes = *bound.sizes;
    for (const int seat : {0, 1}) {
        double least = kNoStep;
        const auto take = [&](const std::vector<BetSize>& list) {
            for (const BetSize& size : list) {
                // A geometric share of the pot is concave in the pot: its
                // least over a range of bases is at one end.
                least = std::min({least, first_bet_floor(size, pot_low, stack_high, street),
                                  first_bet_floor(size, pot_high, stack_low, street)});
            }
        };
        take(seat == 0 ? sizes.oop.bets : sizes.ip.bets);
        if (seat == 0 && sizes.oop_lead) {
            take(*sizes.oop_lead);
        }
        bound.first_bet[seat] = least;
    }
}

}  // namespace

class ActionPlan::LineSearch {
public:
    // Expands at most `state_budget` states; `stop`, if any, is asked from
    // time to time whether to give up.
    LineSearch(const ActionPlan& shape, std::size_t limit, std::size_t state_budget,
               const std::function<bool()>* stop)
        : shape_(shape), limit_(limit), state_budget_(state_budget), stop_(stop) {
        const TreeConfig& config = shape.config_;
        raise_cap_ = raise_count_that_matters(config);
        for (int street = config.start_street + 1; street < 3; ++street) {
            later_[street] = later_street_bounds(street);
        }
    }

    // Nothing once told to stop.
    std::optional<BettingLine> run() {
        const BuildContext root = shape_.root_context();
        const PlanNode node = shape_.root_node(root);
        const std::optional<std::size_t> rest =
            visit(node, root, quick_bound(node, root, state_of(node, root), limit_));
        if (rest) {
            return BettingLine{*rest, -1};
        }
        if (stopped_) {
            return std::nullopt;
        }
        if (over_) {
            const auto most = std::max_element(path_at_over_.begin(), path_at_over_.end());
            return BettingLine{total(path_at_over_),
                               static_cast<int>(most - path_at_over_.begin())};
        }
        // Too many situations to follow: the bound judges.
        BettingLine line = bound_of(node, root, limit_ + 1);
        line.by_bound = true;
        return line;
    }

private:
    using Runs = std::array<std::size_t, 3>;

    // For one later street, bounds over ranges of the base (what both
    // players have put in before it), the room left shrinking by a tenth
    // from range to range; `starts` holds each range's first base and
    // `counts` the most any base from that range on gives.
    struct LaterStreet {
        std::vector<double> starts;
        std::vector<std::size_t> counts;

        std::size_t from(double base) const {
            const auto it = std::upper_bound(starts.begin(), starts.end(), base);
            const std::size_t k = it == starts.begin() ? 0 : std::size_t(it - starts.begin()) - 1;
            return k < counts.size() ? counts[k] : 0;
        }
    };

    // A deal's child becomes the decision node that opens the next street:
    // what it offers does not depend on the card.
    static void to_next_street(Child& child) {
        child.context.last_action = kDeal;
        child.node.type = kDecisionNode;
        child.node.player = 0;
    }

    static std::size_t total(const Runs& runs) { return runs[0] + runs[1] + runs[2]; }

    LaterStreet later_street_bounds(int street) const {
        const TreeConfig& config = shape_.config_;
        const double stack = config.effective_stack;
        LaterStreet later;
        double room = stack;
        while (room >= 1.0) {
            const double next_room = std::floor(room * 0.9);
            const double base_low = stack - room;
            const double base_high = std::max(base_low, stack - next_room - 1.0);
            StreetBound bound;
            bound.sizes = &street_config(config, street);
            bound.pot = config.starting_pot + 2.0 * base_low;
            bound.room = room;
            set_first_bets(bound, street, bound.pot, config.starting_pot + 2.0 * base_high,
                           stack - base_high, room);
            later.starts.push_back(base_low);
            later.counts.push_back(bound.from_opening(true, limit_ + 1));
            room = next_room;
        }
        for (std::size_t k = later.counts.size(); k-- > 1;) {
            later.counts[k - 1] = std::max(later.counts[k - 1], later.counts[k]);
        }
        return later;
    }

    // A bound on the bets and raises of any line from this decision node,
    // street by street; a street's count stops past `cap`.
    BettingLine bound_of(const PlanNode& node, const BuildContext& context, std::size_t cap) const {
        const TreeConfig& config = shape_.config_;
        const int street = node.street;
        const std::int32_t actor_stack = node.player == 0 ? context.stack_oop : context.stack_ip;
        const std::int32_t other_stack = node.player == 0 ? context.stack_ip : context.stack_oop;
        const bool facing = is_sized_action(context.last_action);
        const double step = facing ? double(actor_stack) - other_stack : 0.0;
        const double level = facing ? double(context.bet_level) : 0.0;
        const double base = double(node.matched) - (level - step);
        StreetBound bound;
        bound.sizes = &street_config(config, street);
        bound.pot = config.starting_pot + 2.0 * base;
        bound.room = double(config.effective_stack) - base;
        set_first_bets(bound, street, bound.pot, bound.pot, bound.room, bound.room);
        Runs runs{};
        if (!facing) {
            runs[street] = bound.from_opening(node.player == 0, cap);
        } else if (context.facing_allin == 0) {
            runs[street] = bound.raises_from(node.player, level, step, cap);
        }
        for (int later = street + 1; later < 3; ++later) {
            runs[later] = later_[later].from(base + level);
        }
        const auto most = std::max_element(runs.begin(), runs.end());
        return {total(runs), static_cast<int>(most - runs.begin())};
    }

    BettingState state_of(const PlanNode& node, const BuildContext& context) const {
        return betting_state_of(node, context, raise_cap_, 0);
    }

    // A proven bound on the bets and raises of the rest of a line from this
    // decision node, the bound its betting state gives if that keeps every
    // line through it within the limit; `room` is what the limit leaves.
    std::size_t quick_bound(const PlanNode& node, const BuildContext& context,
                            const BettingState& state, std::size_t room) {
        if (const std::size_t* known = proven_.find(state); known != nullptr && *known <= room) {
            return *known;
        }
        const std::size_t bound = bound_of(node, context, room).count;
        if (bound <= room) {
            proven_.put(state, bound);
        }
        return bound;
    }

    // The same, expanding the node where its bound is not enough; nothing
    // once a line over the limit is found or the search has expanded all it
    // may.
    std::optional<std::size_t> visit(const PlanNode& node, const BuildContext& context,
                                     std::size_t bound) {
        const std::size_t room = limit_ - total(path_);
        if (bound <= room) {
            return bound;
        }
        if (++expanded_ > state_budget_) {
            return std::nullopt;
        }
        if (stop_ != nullptr && expanded_ % kStopLookEvery == 0 && (*stop_)()) {
            stopped_ = true;
            return std::nullopt;
        }
        std::vector<Child> children;
        shape_.expand(node, context, children);
        // The child with the longest bound first: a line past the limit, if
        // there is one, is found soonest down it.
        struct Next {
            std::size_t bound = 0;
            std::size_t step = 0;
            const Child* child = nullptr;
        };
        std::vector<Next> order;
        order.reserve(children.size());
        for (Child& child : children) {
            const std::size_t step = is_sized_action(child.action.kind) ? 1 : 0;
            if (child.node.type == kChanceNode) {
                to_next_street(child);
            }
            std::size_t below = 0;
            if (child.node.type == kDecisionNode && step <= room) {
                below = quick_bound(child.node, child.context, state_of(child.node, child.context),
                                    room - step);
            }
            order.push_back({below, step, &child});
        }
        std::stable_sort(order.begin(), order.end(), [](const Next& a, const Next& b) {
            return a.bound + a.step > b.bound + b.step;
        });
        std::size_t most = 0;
        for (const Next& next : order) {
            path_[node.street] += next.step;
            if (total(path_) > limit_) {
                over_ = true;
                path_at_over_ = path_;
                return std::nullopt;
            }
            std::optional<std::size_t> rest = next.bound;
            if (next.child->node.type == kDecisionNode) {
                rest = visit(next.child->node, next.child->context, next.bound);
            }
            path_[node.street] -= next.step;
            if (!rest) {
                return std::nullopt;
            }
            most = std::max(most, *rest + next.step);
        }
        proven_.put(state_of(node, context), most);
        return most;
    }

    const ActionPlan& shape_;
    std::size_t limit_;
    std::size_t state_budget_;
    const std::function<bool()>* stop_;
    bool stopped_ = false;
    std::int32_t raise_cap_ = 0;
    std::array<LaterStreet, 3> later_{};
    Runs path_{};
    Runs path_at_over_{};
    bool over_ = false;
    std::size_t expanded_ = 0;
    BettingStateMap<std::size_t> proven_;
};

std::optional<ActionPlan::BettingLine> ActionPlan::judge_lines(const TreeConfig& config,
                                                               std::size_t limit,
                                                               std::size_t state_budget,
                                                               const std::function<bool()>* stop) {
    if (config.start_street > 2) {
        return BettingLine{};  // no street to bet on; building says so
    }
    const Board no_board{kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};
    const ActionPlan shape(config, no_board, nullptr, ShapeOnly{});
    return LineSearch(shape, limit, state_budget, stop).run();
}

ActionPlan::BettingLine ActionPlan::longest_betting_line(const TreeConfig& config,
                                                         std::size_t limit,
                                                         std::size_t state_budget) {
    return *judge_lines(config, limit, state_budget, nullptr);
}

std::optional<int> ActionPlan::overlong_line_street(const TreeConfig& config,
                                                    std::size_t state_budget) {
    return overlong_street(longest_betting_line(config, kMaxLineBetsAndRaises, state_budget));
}

std::optional<int> ActionPlan::overlong_street(const BettingLine& line) {
    if (line.count <= kMaxLineBetsAndRaises) {
        return std::nullopt;
    }
    return line.street;
}

}  // namespace quendal
