// Texts of tree actions and hand classes, as every result record carries them.
#pragma once

#include "core/action_plan.h"
#include "core/pocket.h"
#include "core/tree_config.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quendal_app {

// "fold", "check", "call", "bet", "raise", "allin", "chance", else "none".
std::string action_type_code(std::uint8_t kind);

// "Fold", "Check", "Call", "All-In", the dealt card's text, "Bet 33%" /
// "Raise 67%" (share of `pot`, or the bare word when pot <= 0), else "Action".
std::string action_display_label(const quendal::PlanAction& action, std::int32_t pot);

// "bet 33%" / "raise 67%" at a positive pot, else the type code.
std::string action_code(const quendal::PlanAction& action, std::int32_t pot);

// The texts a node's record carries, by their place in kNodeTexts: its kind,
// a chance node's deal and a decision node's player, kNoNodeText where it
// has none.
enum NodeText : std::uint8_t {
    kNoNodeText,
    kDecisionText,
    kChanceText,
    kTerminalText,
    kTurnText,
    kRiverText,
    kOopText,
    kIpText,
    kNodeTextCount
};
inline constexpr std::array<std::string_view, kNodeTextCount> kNodeTexts = {
    "", "decision", "chance", "terminal", "turn", "river", "OOP", "IP"};
struct NodeTexts {
    NodeText kind = kNoNodeText;
    NodeText deal = kNoNodeText;
    NodeText player = kNoNodeText;
};
NodeTexts node_texts(const quendal::PlanNode& node);

// What an action's label and code depend on: its kind and amount, and the pot
// for a bet or a raise. The same betting recurs below every dealt card, so a
// tree has few distinct keys and its texts are made once per key.
struct ActionTextKey {
    std::uint8_t kind = 0;
    std::int32_t amount = 0;
    std::int32_t pot = 0;

    static ActionTextKey of(const quendal::PlanAction& action, std::int32_t pot) {
        const bool sized = action.kind == quendal::kBet || action.kind == quendal::kRaise;
        return {action.kind, action.amount, sized ? pot : 0};
    }
    friend bool operator==(const ActionTextKey&, const ActionTextKey&) = default;
    struct Hash {
        std::size_t operator()(const ActionTextKey& k) const {
            const std::uint64_t bits =
                (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.pot)) << 32) |
                static_cast<std::uint32_t>(k.amount);
            return std::hash<std::uint64_t>()(bits * 31 + k.kind);
        }
    };
};

// The 169 classes in 13 × 13 grid order: pairs on the diagonal, suited above,
// offsuit below, rows and columns A down to 2.
std::vector<std::string> hand_class_labels_169();

// One of those 169 labels exactly as written there ("AKs", not "KAs", "aks"
// or "AsKs").
bool is_hand_class_label(std::string_view label);

// "AA", "AKs" or "AKo" for a two-card hand, whatever the card order.
std::string hand_class_label(quendal::Pocket pocket);

}  // namespace quendal_app
