#include "board_text.h"
#include "core/action_plan.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

namespace quendal {
namespace {

// The most bets and raises along any line of the tree, all streets together.
std::size_t longest_line(const ActionPlan& plan) {
    std::size_t longest = 0;
    std::vector<std::pair<std::uint64_t, std::size_t>> open{{0, 0}};  // node, run so far
    while (!open.empty()) {
        const auto [index, run] = open.back();
        open.pop_back();
        longest = std::max(longest, run);
        const PlanNode& node = plan.node(index);
        for (std::size_t k = 0; k < node.children.size(); ++k) {
            open.emplace_back(node.children[k],
                              run + (is_sized_action(node.actions[k].kind) ? 1 : 0));
        }
    }
    return longest;
}

// Every sizing form and mix: pot shares down to the minimum ("0%"), chips,
// multiples down to 1.01x, geometric sizes with and without caps and street
// counts, all-ins and all-in thresholds, leads, both seats apart, and every
// starting street, later streets opening from whatever pot the line left.
TEST(BettingLine, NeverBelowTheLongestLineOfTheTree) {
    std::mt19937 rng(57);
    const char* bets[] = {"33%", "75%", "150%", "5%",  "0.01%", "0%",    "1c",    "20c", "200c",
                          "1e",  "2e",  "3e",   "%2e", "%10e",  "%150e", "2%75e", "a"};
    const char* raises[] = {"50%",  "100%", "10%", "0%",  "1.01x", "1.1x", "2.5x", "1c", "50c",
                            "400c", "1e",   "2e",  "%2e", "%5e",   "%10e", "2%3e", "a"};
    const auto sizes = [&](const char* const* tokens, std::size_t n, bool raise) {
        std::string text;
        for (int k = int(rng() % 4); k > 0; --k) {
            text += std::string(tokens[rng() % n]) + ",";
        }
        return parse_bet_size_list(text, raise);
    };
    const std::array<CardContext, 3> contexts = {
        CardContext(make_board("AhKd7c"), {parse_range("AA"), parse_range("KK")}),
        CardContext(make_board("AhKd7c2s"), {parse_range("AA"), parse_range("KK")}),
        CardContext(make_board("AhKd7c2s9h"), {parse_range("AA"), parse_range("KK")})};
    int checked = 0;
    std::size_t longest = 0;
    constexpr int kTrials = 240;
    for (int trial = 0; trial < kTrials; ++trial) {
        TreeConfig c;
        c.start_street = static_cast<std::uint8_t>(rng() % 3);
        const int scale = std::array{10, 100, 1000, 10000}[rng() % 4];
        c.starting_pot = 1 + int(rng() % scale);
        c.effective_stack = 1 + int(rng() % (5 * scale));
        for (StreetConfig* street : {&c.flop, &c.turn, &c.river}) {
            street->oop = {sizes(bets, std::size(bets), false),
                           sizes(raises, std::size(raises), true)};
            street->ip = {sizes(bets, std::size(bets), false),
                          sizes(raises, std::size(raises), true)};
            if (rng() % 3 == 0) {
                street->oop_lead = sizes(bets, std::size(bets), false);
            }
        }
        c.allin_threshold_oop = (rng() % 3) * 0.5;
        c.allin_threshold_ip = (rng() % 3) * 0.5;
        c.allin_conversion_threshold = rng() % 4 == 0 ? 0.2 : 0.0;
        c.size_merge_threshold = rng() % 4 == 0 ? 0.1 : 0.0;

        const std::size_t counted = ActionPlan::longest_betting_line(c, 200).count;
        if (counted > 200) {
            continue;
        }
        const CardContext& ctx = contexts[c.start_street];
        std::uint64_t nodes = 0;
        ActionPlan::walk_shape(c, ctx.board, &ctx.suit_isomorphism,
                               [&](const PlanNode&, std::size_t, std::uint64_t copies) {
                                   nodes += copies;
                                   return nodes < 200'000;
                               });
        if (nodes >= 200'000) {
            continue;
        }
        const std::size_t walked = longest_line(ActionPlan(c, ctx));
        EXPECT_GE(counted, walked) << "trial " << trial;
        longest = std::max(longest, walked);
        ++checked;
    }
    // Most spots are built and walked, some with long lines.
    EXPECT_GE(checked, kTrials / 2);
    EXPECT_GE(longest, 60u);
}

struct LongSpot {
    const char* name;
    double pot, stack;
    const char *oop_bets, *oop_raises, *ip_bets, *ip_raises;
    std::size_t at_most;  // 0: past the bound
};

// Geometric raises are amounts to raise to: after a larger bet they fall to
// the minimum raise, and every later raise adds only that bet.
TEST(BettingLine, LinesPastTheBoundAreFound) {
    const LongSpot spots[] = {
        {"chips and a 2 % geometric raise", 1000, 3978, "1c,1%", "%2e", "1c,1%", "%2e", 0},
        {"1 % geometric raises", 100, 190, "1c,0.5%", "%1e", "1c,0.5%", "%1e", 0},
        {"a pot of a hundredth", 0.01, 1000, "0%,3e,50%", "5e", "0%,3e,50%", "5e", 0},
        {"the seats apart", 10, 95.06, "25%", "10%,1c", "2c,%2e,0.01%", "%5e", 0},
        {"549 in a line", 1000, 5928.18, "10%,0.01%", "1c,0%,%2e", "1%,0.01%,3c", "2%3e,%10e", 0},
        {"190 minimum steps", 2, 1.9, "0.001%", "0.001%", "0.001%", "0.001%", 190},
        {"ordinary sizes", 10, 1000, "33%,75%", "2.5x,a", "33%,75%", "2.5x,a", 40},
    };
    for (const LongSpot& spot : spots) {
        TreeConfig c;
        c.start_street = 2;
        c.starting_pot = int(spot.pot * 100 + 0.5);
        c.effective_stack = int(spot.stack * 100 + 0.5);
        c.river.oop = parse_street_sizes(spot.oop_bets, spot.oop_raises);
        c.river.ip = parse_street_sizes(spot.ip_bets, spot.ip_raises);
        const ActionPlan::BettingLine line = ActionPlan::longest_betting_line(c, 200);
        if (spot.at_most == 0) {
            EXPECT_GT(line.count, 200u) << spot.name;
            EXPECT_EQ(ActionPlan::overlong_line_street(c), 2) << spot.name;
        } else {
            EXPECT_LE(line.count, spot.at_most) << spot.name;
            EXPECT_EQ(ActionPlan::overlong_line_street(c), std::nullopt) << spot.name;
        }
    }
}

// Spots whose sizes differ street by street. A line counted below the
// tree's own would let a tree past the limit through; a spot whose betting
// situations outnumber the budget is judged by its bound, and says so.
TEST(BettingLine, SpotsStreetByStreet) {
    struct Seat {
        const char *bets, *raises;
    };
    const struct {
        const char* name;
        std::uint8_t street;
        std::int32_t pot, stack;
        double oop_threshold, ip_threshold;
        Seat turn_oop, turn_ip, river_oop, river_ip;
        bool river_lead;  // an empty one: no lead
        std::size_t budget;
        bool refused;
    } spots[] = {
        {"a pot share's raise floor is rounded down",
         1,
         1,
         20,
         0.5,
         0.0,
         {"", "0.01%"},
         {"", "1e,1.01x,1%1e"},
         {"1%5e,0.5%,1%5e", "10%"},
         {"20c,75%", "%3e"},
         false,
         ActionPlan::kLineStateBudget,
         false},
        {"many small sizes reach the budget",
         1,
         1932,
         23622,
         0.0,
         0.0,
         {"4e,0.001%,0%,%1e,20c,5e,a", "25%,5e,4x,3%20e,a"},
         {"66%,25%,0.1%,5%", "0.01%,1.01x,66%,300c,%2e"},
         {"0.01%,5000c,%1e,0%,a", "75%,%2e,200c,1.05x,2.5x,0%,a"},
         {"10%,2c,5e,a", "2e,1%,2.5x,2.5x,100%,a"},
         true,
         ActionPlan::kQuickLineStateBudget,
         true},
    };
    for (const auto& spot : spots) {
        TreeConfig c;
        c.start_street = spot.street;
        c.starting_pot = spot.pot;
        c.effective_stack = spot.stack;
        c.allin_threshold_oop = spot.oop_threshold;
        c.allin_threshold_ip = spot.ip_threshold;
        c.turn.oop = parse_street_sizes(spot.turn_oop.bets, spot.turn_oop.raises);
        c.turn.ip = parse_street_sizes(spot.turn_ip.bets, spot.turn_ip.raises);
        c.river.oop = parse_street_sizes(spot.river_oop.bets, spot.river_oop.raises);
        c.river.ip = parse_street_sizes(spot.river_ip.bets, spot.river_ip.raises);
        if (spot.river_lead) {
            c.river.oop_lead.emplace();
        }
        const ActionPlan::BettingLine line = ActionPlan::longest_betting_line(c, 200, spot.budget);
        const std::size_t counted = line.count;
        if (spot.refused) {
            EXPECT_GT(counted, 200u) << spot.name;
            EXPECT_TRUE(line.by_bound) << spot.name;  // no such line was found
            continue;
        }
        const CardContext ctx(make_board("AhKd7c2s"), {parse_range("AA"), parse_range("KK")});
        EXPECT_GE(counted, longest_line(ActionPlan(c, ctx))) << spot.name;
    }
}

}  // namespace
}  // namespace quendal
