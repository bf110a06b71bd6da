/*
 * Turns a solve configuration's text and figures into the engine's board, tree configuration and
 * per-seat hand counts, throwing std::invalid_argument when they do not hold. solve_tree_config
 * builds on tree_config_without_sizing, so the pot and stack checks run before any street's sizing
 * is read. seat_hand_counts reads the board and both ranges on each call.
 */
#include "session/spot_inputs.h"

#include "core/card.h"
#include "core/card_context.h"
#include "session/sizing_text.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace quendal_app {

namespace {

// Fills the turn and river slots a flop-only board leaves empty; the duplicate check below skips a
// card with this code.
constexpr quendal::CardCode kAbsentCard = 255;

// Percent to fraction: 50 becomes 0.5. An absent, zero, negative or NaN percent becomes 0.0.
double threshold_fraction(const std::optional<double>& percent) {
    if (!percent) {
        return 0.0;
    }
    const double fraction = *percent / 100.0;
    return fraction > 0.0 ? fraction : 0.0;  // NaN fails the comparison
}

// The engine's amounts are 32-bit hundredths: the pot with both stacks in
// must fit, and a solve needs a pot.
void check_spot_amounts(std::int32_t starting_pot, std::int32_t effective_stack) {
    if (starting_pot <= 0) {
        throw std::invalid_argument("Starting pot must be greater than 0");
    }
    if (effective_stack < 0) {
        throw std::invalid_argument("Effective stack must not be negative");
    }
    // Summed in 64 bits so the check itself cannot overflow. For example, pot 2000000000 with
    // stack 100000000 totals 2200000000, which is above the int32 maximum of 2147483647, so it
    // throws; that maximum in hundredths is the 21474836.47 chips of the message.
    const std::int64_t total =
        static_cast<std::int64_t>(starting_pot) + 2 * static_cast<std::int64_t>(effective_stack);
    if (total > std::numeric_limits<std::int32_t>::max()) {
        throw std::invalid_argument(
            "Starting pot plus twice the effective stack must not exceed 21474836.47 chips");
    }
}

}  // namespace

quendal::Board parse_board_text(const std::string& text) {
    if (text.size() < 6) {
        throw std::invalid_argument("Board must include at least a flop (6 chars, e.g. AhKsQd)");
    }
    const std::array<quendal::CardCode, 3> flop = quendal::parse_flop(text.substr(0, 6));
    quendal::Board board = {flop[0], flop[1], flop[2], kAbsentCard, kAbsentCard};
    // A 7-character text yields only the flop and a 9-character one flop and turn, since the
    // trailing odd character is not read; characters past the tenth are ignored.
    if (text.size() >= 8) {
        board[3] = quendal::parse_card(text.substr(6, 2));
    }
    if (text.size() >= 10) {
        board[4] = quendal::parse_card(text.substr(8, 2));
    }
    // Checks each present turn and river card against every card before it.
    for (int i = 3; i < 5; ++i) {
        for (int j = 0; j < i && board[i] != kAbsentCard; ++j) {
            if (board[i] == board[j]) {
                throw std::invalid_argument("Board cards must be unique");
            }
        }
    }
    return board;
}

quendal::TreeConfig tree_config_without_sizing(const SolveConfig& config) {
    quendal::TreeConfig tree;
    tree.start_street = street_index(config.starting_street);
    tree.starting_pot = config.starting_pot;
    tree.effective_stack = config.effective_stack;
    // A rake of 5 percent becomes a rate of 0.05.
    tree.rake_rate = config.rake_percent / 100.0;
    tree.rake_cap = config.rake_cap;
    tree.allin_threshold_oop = threshold_fraction(config.oop_jam_threshold_pct);
    tree.allin_threshold_ip = threshold_fraction(config.ip_jam_threshold_pct);
    tree.allin_conversion_threshold = 0.0;
    tree.size_merge_threshold = 0.0;
    // Runs after the fields are filled, but it throws before the tree is returned, so a caller
    // never gets a config with bad amounts.
    check_spot_amounts(config.starting_pot, config.effective_stack);
    return tree;
}

quendal::TreeConfig solve_tree_config(const SolveConfig& config) {
    // Amount errors therefore come before any sizing error. Sizing index 0, 1 and 2 feeds flop,
    // turn and river.
    quendal::TreeConfig tree = tree_config_without_sizing(config);
    build_street_sizing(tree.flop, config.oop_sizing[0], config.ip_sizing[0], "flop");
    build_street_sizing(tree.turn, config.oop_sizing[1], config.ip_sizing[1], "turn");
    build_street_sizing(tree.river, config.oop_sizing[2], config.ip_sizing[2], "river");
    return tree;
}

quendal::PerSeat<std::size_t> seat_hand_counts(const SolveConfig& config) {
    return quendal::CardContext::size_of(
               parse_board_text(config.board),
               {parse_range_text(config.oop_range), parse_range_text(config.ip_range)})
        .hand_counts;
}

}  // namespace quendal_app
