#include "app/project_file/tree_shape_check.h"

#include "core/action_plan.h"
#include "core/card_context.h"
#include "session/action_labels.h"
#include "session/sizing_text.h"
#include "session/spot_inputs.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quendal_app {

namespace {

using quendal::PlanAction;
using quendal::PlanNode;

QString nodeDiffers(std::size_t node, const char* what) {
    return QStringLiteral("node %1 is not the node \"lastUiCfg\" gives (%2)")
        .arg(node)
        .arg(QString::fromLatin1(what));
}

// The tree's walk beside the file's records. The walk visits one subtree
// under a river deal for all its cards: those the walk skips are compared
// with the visited one in the file, where they differ only in child
// indices.
class ShapeComparison {
public:
    // The file's root holds the stack of the whole tree.
    ShapeComparison(const NodeRecords& records, std::int32_t startingPot, std::int32_t stack)
        : records_(records), startingPot_(startingPot) {
        if (records.effective_stack() != stack) {
            difference_ = nodeDiffers(0, "its stack");
        }
    }

    // False once the tree has more nodes than the file.
    bool visit(const PlanNode& node, std::size_t children, std::uint64_t copies) {
        total_ += copies;
        if (total_ > records_.size()) {
            return false;
        }
        if (!difference_.isEmpty()) {
            return true;  // only counted from here
        }
        // The walk counts every node before it in `total_`, so the node is
        // within the file.
        const std::size_t index = next_++;
        if (!path_.empty()) {
            Frame& parent = path_.back();
            if (parent.done == 0) {
                parent.first = index;
                parent.walked = copies != parent.copies ? 1 : parent.children;
            }
            if (records_.action(parent.index, parent.done).child != index) {
                difference_ = nodeDiffers(parent.index, "a child index");
                return true;
            }
        }
        if (!compare(index, node, children)) {
            return true;
        }
        path_.push_back({index, children, children, 0, copies, 0});
        while (!path_.empty() && path_.back().done == path_.back().walked) {
            const Frame f = path_.back();
            path_.pop_back();
            if (f.walked < f.children && !compareCopies(f)) {
                return true;
            }
            if (!path_.empty()) {
                ++path_.back().done;
            }
        }
        return true;
    }

    // After the walk: the difference, the count's first.
    QString difference(bool walkedAll) const {
        if (!walkedAll) {
            return QStringLiteral("\"lastUiCfg\" gives more nodes than the %1 the file holds")
                .arg(records_.size());
        }
        if (total_ != records_.size()) {
            return QStringLiteral("\"lastUiCfg\" gives %1 nodes, the file holds %2")
                .arg(total_)
                .arg(records_.size());
        }
        return difference_;
    }

private:
    struct Frame {
        std::size_t index;     // in the file
        std::size_t children;  // in the tree
        std::size_t walked;    // the children the walk visits
        std::size_t done;      // of those, visited to the end
        std::uint64_t copies;
        std::size_t first;  // the first child's index
    };

    bool compare(std::size_t index, const PlanNode& node, std::size_t children) {
        const NodeRecords::Node& r = records_.node(index);
        const NodeTexts t = node_texts(node);
        const char* what = nullptr;
        if (!same(r.kind, t.kind)) {
            what = "its kind";
        } else if (!same(r.player, t.player)) {
            what = "its player";
        } else if (!same(r.street, t.deal)) {
            what = "its deal";
        } else if (r.pot != node.pot) {
            what = "its pot";
        } else if (r.invested_oop != node.contribution_oop ||
                   r.invested_ip != node.contribution_ip) {
            what = "its amounts invested";
        } else if (r.action_count != children || !sameActions(index, node)) {
            what = "its actions";
        }
        if (what != nullptr) {
            difference_ = nodeDiffers(index, what);
        }
        return what == nullptr;
    }

    // The record's text `id` is `expected`. One file's records number each
    // text once: the number of a text found is kept in `known`.
    bool same(std::uint32_t id, std::optional<std::uint32_t>& known, std::string_view expected) {
        if (known) {
            return id == *known;
        }
        if (records_.text(id) != expected) {
            return false;
        }
        known = id;
        return true;
    }

    bool same(std::uint32_t id, NodeText text) {
        return same(id, nodeTextIds_[text], kNodeTexts[text]);
    }

    bool sameActions(std::size_t index, const PlanNode& node) {
        const std::int32_t pot = node.pot > 0 ? node.pot : startingPot_;
        for (std::size_t j = 0; j < node.actions.size(); ++j) {
            ActionTexts& t = texts(node.actions[j], pot);
            const NodeRecords::Action& a = records_.action(index, j);
            if (!same(a.label, t.labelId, t.label) || !same(a.code, t.codeId, t.code)) {
                return false;
            }
        }
        return true;
    }

    // An action's label and code, each made once: the same betting recurs
    // below every card dealt.
    struct ActionTexts {
        std::string label, code;
        std::optional<std::uint32_t> labelId, codeId;
    };
    ActionTexts& texts(const PlanAction& action, std::int32_t pot) {
        const auto [it, added] = texts_.try_emplace(ActionTextKey::of(action, pot));
        if (added) {
            it->second.label = action_display_label(action, pot);
            it->second.code = action_code(action, pot);
        }
        return it->second;
    }

    // The node's children after the first, which the walk skipped: each a
    // copy of the first subtree, shifted. Then the walk goes on past them.
    bool compareCopies(const Frame& f) {
        const std::size_t size = next_ - f.first;
        for (std::size_t k = 1; k < f.children; ++k) {
            const std::size_t copy = f.first + k * size;
            if (records_.action(f.index, k).child != copy) {
                difference_ = nodeDiffers(f.index, "a child index");
                return false;
            }
            for (std::size_t i = 0; i < size; ++i) {
                if (const char* what = copyDiffers(f.first + i, copy + i, copy - f.first)) {
                    difference_ = nodeDiffers(copy + i, what);
                    return false;
                }
            }
        }
        next_ += (f.children - 1) * size;
        return true;
    }

    // Node `b` against node `a`, its children `shift` further on; the
    // texts of one file's records are alike when their numbers are.
    const char* copyDiffers(std::size_t a, std::size_t b, std::size_t shift) const {
        const NodeRecords::Node& x = records_.node(a);
        const NodeRecords::Node& y = records_.node(b);
        if (x.kind != y.kind) {
            return "its kind";
        }
        if (x.player != y.player) {
            return "its player";
        }
        if (x.street != y.street) {
            return "its deal";
        }
        if (x.pot != y.pot) {
            return "its pot";
        }
        if (x.invested_oop != y.invested_oop || x.invested_ip != y.invested_ip) {
            return "its amounts invested";
        }
        if (x.action_count != y.action_count) {
            return "its actions";
        }
        for (std::uint32_t j = 0; j < x.action_count; ++j) {
            const NodeRecords::Action& p = records_.action(a, j);
            const NodeRecords::Action& q = records_.action(b, j);
            if (p.label != q.label || p.code != q.code) {
                return "its actions";
            }
            if (q.child != p.child + shift) {
                return "a child index";
            }
        }
        return nullptr;
    }

    const NodeRecords& records_;
    const std::int32_t startingPot_;
    std::uint64_t total_ = 0;  // the tree's nodes walked, copies counted
    std::size_t next_ = 0;     // the file's index of the next node walked
    std::vector<Frame> path_;
    QString difference_;
    std::array<std::optional<std::uint32_t>, kNodeTextCount> nodeTextIds_;
    std::unordered_map<ActionTextKey, ActionTexts, ActionTextKey::Hash> texts_;
};

}  // namespace

QString treeShapeDifference(const SolveConfig& config, const NodeRecords& records) {
    try {
        // The board, ranges and tree configuration as a solve reads them;
        // the ranges fold suits, which decides the cards each deal deals.
        const quendal::Board board = parse_board_text(config.board);
        const quendal::PerSeat<quendal::RangeWeights> ranges = {parse_range_text(config.oop_range),
                                                                parse_range_text(config.ip_range)};
        const quendal::TreeConfig tree = solve_tree_config(config);
        const quendal::CardContextSize cards = quendal::CardContext::size_of(board, ranges);
        ShapeComparison comparison(records, config.starting_pot, config.effective_stack);
        const bool walkedAll = quendal::ActionPlan::walk_shape(
            tree, cards.board, &cards.suit_isomorphism,
            [&](const PlanNode& node, std::size_t children, std::uint64_t copies) {
                return comparison.visit(node, children, copies);
            });
        return comparison.difference(walkedAll);
    } catch (const std::exception& e) {
        return QStringLiteral("\"lastUiCfg\" gives no tree: %1").arg(QString::fromUtf8(e.what()));
    }
}

}  // namespace quendal_app
