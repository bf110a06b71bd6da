// The game tree of a spot: a flat list of nodes in depth-first pre-order
// (root 0; every subtree a contiguous block, children in action order). The
// numbering is the same however many threads build the tree.
#pragma once

#include "core/card_context.h"
#include "core/stop_request.h"
#include "core/tree_config.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendal {

enum NodeType : std::uint8_t { kDecisionNode = 0, kChanceNode = 1, kTerminalNode = 2 };

// A node's action and child lists are views into lists its plan holds for the
// whole tree: a copy of a node (the game's node states are copies) shares
// them, and they live as long as the plan.
struct PlanNode {
    std::uint8_t type = kDecisionNode;
    std::uint8_t player = 0;        // actor; the folder at a fold terminal
    std::uint8_t street = 0;        // chance nodes and all-in terminals: the street dealt next
    std::uint8_t allin_runout = 0;  // both all-in before the river
    std::int32_t matched = 0;
    std::span<const PlanAction> actions;
    std::span<const std::uint64_t> children;  // the i-th child follows the i-th action
    std::int32_t pot = 0;
    std::int32_t contribution_oop = 0;
    std::int32_t contribution_ip = 0;
    std::uint8_t last_action = kNoAction;  // the last betting action; deals leave it
    std::uint8_t last_actor = 0;
    CardCode turn = kNoCard;
    CardCode river = kNoCard;

    // Field by field, the lists by their entries.
    friend bool operator==(const PlanNode& a, const PlanNode& b);
};

// The most bets and raises (all-ins included) one line of a tree may hold,
// all streets together. Far above any real spot; far below the lines the
// tree's walks fit in a thread's stack (some 3,300 actions in 2 MiB); the
// solve converges on much longer ones.
inline constexpr std::size_t kMaxLineBetsAndRaises = 200;

class ActionPlan {
public:
    using BuildContext = PlanBuildContext;

    // Sees one node (its actions filled in, valid during the call; its
    // children not), how many children it has and how many nodes of the tree
    // it stands for; false ends the walk.
    using ShapeVisitor =
        std::function<bool(const PlanNode& node, std::size_t child_count, std::uint64_t copies)>;

    // The card context may be null (no suit folding); it must outlive the plan.
    // The judgement of the lines and the build, on all its threads, ask
    // `stop` every so many nodes (Stopped once it answers true).
    ActionPlan(TreeConfig config, const CardContext* context, const StopRequest& stop = {});
    ActionPlan(TreeConfig config, const CardContext& context, const StopRequest& stop = {})
        : ActionPlan(std::move(config), &context, stop) {}

    // How many bets and raises (all-ins included) one line of the tree can
    // hold, and on a line past the limit, the street holding most of them.
    struct BettingLine {
        std::size_t count = 0;
        int street = -1;
        // The budget ran out and the bound judged alone: a larger budget may
        // find every line within the limit.
        bool by_bound = false;
    };
    // Distinct betting situations the judgement of a tree's lines expands
    // before its bound judges alone (about a second on the hardest spots, off
    // the window's thread): its lines come within a few of the limit in that
    // many.
    static constexpr std::size_t kLineStateBudget = 250'000;
    // The budget of a judgement that must answer within a moment (about a
    // tenth of a second), the full one being left to a thread of its own.
    static constexpr std::size_t kQuickLineStateBudget = 20'000;
    // Judged without building the tree: never below the longest line of
    // the tree. Within `limit`, a proven bound (the exact count where the
    // cheapest steps are what makes lines long); past it, a line found that
    // holds more, or the bound when the tree has more than `state_budget`
    // betting situations to follow (`by_bound`). A smaller budget judges
    // sooner, and leaves more to the bound.
    static BettingLine longest_betting_line(const TreeConfig& config, std::size_t limit,
                                            std::size_t state_budget = kLineStateBudget);
    // The street (0 flop, 1 turn, 2 river) that gives the most bets and
    // raises when a line of the tree can hold more than
    // kMaxLineBetsAndRaises of them in all; nothing when it cannot.
    static std::optional<int> overlong_line_street(const TreeConfig& config,
                                                   std::size_t state_budget = kLineStateBudget);

    // Building or walking a tree whose lines are too long throws
    // std::invalid_argument with this message.
    static std::string overlong_line_message(int street);

    // Visits the nodes the plan of this configuration would hold, in node
    // order, without building it: only the path to the current node is held,
    // whatever the size of the tree. The subtrees under the cards of a river
    // deal differ only in that card, so the walk visits the first and counts
    // it once for each card. The suit folding may be null (none). False when
    // the visitor ended the walk.
    static bool walk_shape(TreeConfig config, const Board& board,
                           const SuitIsomorphism* isomorphism, const ShapeVisitor& visit);

    // Node figures of a tree, summed; each saturates at the largest value.
    struct ShapeCount {
        std::uint64_t nodes = 0;
        std::uint64_t children = 0;   // entries of the nodes' action and child lists
        std::uint64_t decisions = 0;  // decision nodes that have actions
        std::array<std::uint64_t, 2> decision_children{};  // their actions, by actor

        ShapeCount& operator+=(const ShapeCount& other);
    };
    using CountProgress = std::function<bool(const ShapeCount& so_far)>;

    // The figures of the plan this configuration would give, counted without
    // building or walking it: nodes of one betting state have subtrees of
    // one shape, each counted once, on several threads. The suit folding may
    // be null. As states are first met, `keep_going` sees the figures so far
    // (never more than the whole; empty while the lines are judged, before
    // any node is counted), on one thread at a time; false ends the count
    // with them. False when ended.
    static bool count_shape(TreeConfig config, const Board& board,
                            const SuitIsomorphism* isomorphism, const CountProgress& keep_going,
                            ShapeCount& counted);

    const TreeConfig& config() const { return config_; }
    const std::vector<PlanNode>& nodes() const { return nodes_; }
    std::size_t node_count() const { return nodes_.size(); }
    const PlanNode& node(std::size_t index) const { return nodes_[index]; }
    // Bytes of the nodes' action and child lists.
    std::size_t list_bytes() const {
        return actions_.capacity() * sizeof(PlanAction) +
               children_.capacity() * sizeof(std::uint64_t);
    }

    // The cards a chance node may deal: the board's card for that street when
    // it fixes one, else every card outside the dead mask.
    std::vector<CardCode> deal_card_candidates(const BuildContext& context,
                                               bool dealing_turn) const;

private:
    struct Child {
        PlanAction action;
        BuildContext context;
        PlanNode node;
    };

    // A tree under construction: its nodes, and each node's lists as a place
    // in the shared action and child lists.
    struct Building {
        struct Lists {
            std::size_t first = 0;
            std::size_t count = 0;
        };
        std::vector<PlanNode> nodes;
        std::vector<Lists> lists;
        std::vector<PlanAction> actions;
        std::vector<std::uint64_t> children;

        void add(PlanNode&& node) {
            nodes.push_back(std::move(node));
            lists.emplace_back();
        }
        // Appends a subtree built with its own indices, shifting them to their place.
        void splice(Building&& subtree);
    };

    struct ShapeOnly {};
    // Everything but the tree itself.
    ActionPlan(TreeConfig config, const Board& board, const SuitIsomorphism* isomorphism,
               ShapeOnly);

    BuildContext root_context() const;
    class LineSearch;
    // longest_betting_line, asking `stop` (if any) from time to time whether
    // to give up: nothing once it says so.
    static std::optional<BettingLine> judge_lines(const TreeConfig& config, std::size_t limit,
                                                  std::size_t state_budget,
                                                  const std::function<bool()>* stop);
    static std::optional<int> overlong_street(const BettingLine& line);
    // Throws std::invalid_argument when a line of the tree is too long;
    // false when `stop` ended the judgement first.
    static bool lines_fit(const TreeConfig& config, const StopRequest& stop);
    class ShapeCounter;
    PlanNode root_node(const BuildContext& root) const;
    void build_recursive(Building& out, std::size_t node, const BuildContext& context,
                         std::size_t depth);
    // A node's children and their actions during a walk.
    struct Level {
        std::vector<Child> children;
        std::vector<PlanAction> actions;
    };
    // `levels` holds one level per depth, reused from node to node.
    bool walk_recursive(const PlanNode& node, const BuildContext& context, std::uint64_t copies,
                        const ShapeVisitor& visit, std::vector<Level>& levels,
                        std::size_t depth) const;
    // The node's children, in action order, into `children` (emptied first).
    void expand(const PlanNode& node, const BuildContext& context,
                std::vector<Child>& children) const;
    void expand_decision_node(const PlanNode& node, const BuildContext& context,
                              std::vector<Child>& children) const;
    // The cards a deal deals: the candidates less those the suit folding
    // leaves to another card.
    std::vector<CardCode> dealt_cards(const BuildContext& context, bool dealing_turn) const;
    void expand_chance_node(const PlanNode& node, const BuildContext& context, bool terminals,
                            std::vector<Child>& children) const;

    TreeConfig config_;
    Board board_;
    const SuitIsomorphism* isomorphism_;
    std::vector<PlanNode> nodes_;
    std::vector<PlanAction> actions_;
    std::vector<std::uint64_t> children_;
    std::size_t worker_limit_ = 1;
    std::size_t parallel_depth_ = 0;
    std::atomic<std::size_t> running_tasks_{1};
    const StopRequest* stop_ = nullptr;  // during the build only
};

}  // namespace quendal
