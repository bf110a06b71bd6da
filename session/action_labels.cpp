/*
 * Turns tree actions, nodes and hole cards into the texts a result record carries. Node kinds and
 * deals map to places in kNodeTexts, while action kinds map to a lowercase code or a display
 * label; a bet or raise shows its size as a whole-number percentage of the pot. Hands map to the
 * 169 class labels of a 13 × 13 grid whose rows and columns follow kGridRanks. is_hand_class_label
 * accepts exactly the strings that hand_class_labels_169 builds, and hand_class_label builds the
 * same strings from a pocket.
 */
#include "session/action_labels.h"

#include "core/card.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace quendal_app {

namespace {

// Ranks from highest to lowest. A rank's index here is both its grid row or column and its order,
// where a lower index means a higher rank.
constexpr const char* kGridRanks = "AKQJT98765432";

// Share of the pot in percent with no decimals, independent of the locale.
std::string percent_of_pot(std::int32_t amount, std::int32_t pot) {
    // `amount` is the action's street total, so a bet to 330 into a pot of 1000 gives 33.0 and the
    // text "33%". Each caller in this file checks pot >= 1 before calling, so the division never
    // has a zero divisor.
    const double percent = static_cast<double>(amount) / static_cast<double>(pot) * 100.0;
    std::array<char, 64> buffer{};
    // Fixed format with precision 0 rounds to a whole number, for example 66.7 becomes "67".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent,
                                      std::chars_format::fixed, 0);
    return std::string(buffer.data(), result.ptr) + "%";
}

}  // namespace

NodeTexts node_texts(const quendal::PlanNode& node) {
    if (node.type == quendal::kDecisionNode) {
        // Player 0 is OOP and any other player is IP.
        return {kDecisionText, kNoNodeText, node.player == 0 ? kOopText : kIpText};
    }
    // A chance node with no turn yet deals the turn. One with a turn but no river deals the river.
    // One with both gets no deal text.
    if (node.type == quendal::kChanceNode) {
        return {kChanceText,
                node.turn == quendal::kNoCard    ? kTurnText
                : node.river == quendal::kNoCard ? kRiverText
                                                 : kNoNodeText,
                kNoNodeText};
    }
    // Every other node type is reported as terminal.
    return {kTerminalText, kNoNodeText, kNoNodeText};
}

std::string action_type_code(std::uint8_t kind) {
    switch (kind) {
        case quendal::kFold:
            return "fold";
        case quendal::kCheck:
            return "check";
        case quendal::kCall:
            return "call";
        case quendal::kBet:
            return "bet";
        case quendal::kRaise:
            return "raise";
        case quendal::kAllInAction:
            return "allin";
        case quendal::kDeal:
            return "chance";
        default:
            return "none";
    }
}

std::string action_display_label(const quendal::PlanAction& action, std::int32_t pot) {
    switch (action.kind) {
        case quendal::kFold:
            return "Fold";
        case quendal::kCheck:
            return "Check";
        case quendal::kCall:
            return "Call";
        case quendal::kAllInAction:
            return "All-In";
        case quendal::kDeal:
            // Checked here: a narrowing cast would turn 300 into a valid card.
            if (action.amount < 0 || action.amount >= quendal::kCardCount) {
                throw std::out_of_range("Card code must be in [0, 52)");
            }
            return quendal::card_to_string(static_cast<std::int8_t>(action.amount));
        case quendal::kBet:
            // A bet to 500 at pot 1000 reads "Bet 50%". Without a positive pot no share can be
            // formed, so only the word is returned.
            return pot >= 1 ? "Bet " + percent_of_pot(action.amount, pot) : "Bet";
        case quendal::kRaise:
            return pot >= 1 ? "Raise " + percent_of_pot(action.amount, pot) : "Raise";
        default:
            return "Action";
    }
}

// Gives the same percentages as the display label, in lowercase. Every other kind gets its type
// code, and so does a bet or raise at a pot below 1. An all-in never carries a size.
std::string action_code(const quendal::PlanAction& action, std::int32_t pot) {
    if (pot >= 1 && action.kind == quendal::kBet) {
        return "bet " + percent_of_pot(action.amount, pot);
    }
    if (pot >= 1 && action.kind == quendal::kRaise) {
        return "raise " + percent_of_pot(action.amount, pot);
    }
    return action_type_code(action.kind);
}

std::vector<std::string> hand_class_labels_169() {
    std::vector<std::string> labels;
    labels.reserve(169);
    for (int row = 0; row < 13; ++row) {
        for (int column = 0; column < 13; ++column) {
            const char r = kGridRanks[row];
            const char c = kGridRanks[column];
            if (row == column) {
                labels.push_back({r, r});
            } else if (row < column) {
                labels.push_back({r, c, 's'});
            } else {
                labels.push_back({c, r, 'o'});
            }
        }
    }
    return labels;
}

bool is_hand_class_label(std::string_view label) {
    const std::string_view ranks = kGridRanks;
    if (label.size() != 2 && label.size() != 3) {
        return false;
    }
    // find matches characters exactly, so lowercase ranks such as "aks" are not found and the
    // label is rejected.
    const std::size_t high = ranks.find(label[0]);
    const std::size_t low = ranks.find(label[1]);
    if (high == std::string_view::npos || low == std::string_view::npos) {
        return false;
    }
    // A two-character label must be a pair. A three-character label needs its higher rank first
    // and an 's' or 'o' suffix, so "KAs" (index 1 before index 0) and "AAs" are both rejected.
    return label.size() == 2 ? high == low : high < low && (label[2] == 's' || label[2] == 'o');
}

std::string hand_class_label(quendal::Pocket pocket) {
    const quendal::CardCode first = quendal::hole_first(pocket);
    const quendal::CardCode second = quendal::hole_second(pocket);
    const int r1 = quendal::card_rank(first);
    const int r2 = quendal::card_rank(second);
    // max and min put the higher rank first, so swapping the two cards of a pocket gives the same
    // label.
    const char high = quendal::rank_to_char(static_cast<std::uint8_t>(std::max(r1, r2)));
    const char low = quendal::rank_to_char(static_cast<std::uint8_t>(std::min(r1, r2)));
    if (r1 == r2) {
        return {high, high};
    }
    return {high, low, quendal::card_suit(first) == quendal::card_suit(second) ? 's' : 'o'};
}

}  // namespace quendal_app
