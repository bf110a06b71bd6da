// Reads a project file: the whole text checked as JSON first, then each
// member checked as the program writes it, into contents the controller
// takes only when all of it is sound.
#include "app/project_file/json_skeleton.h"
#include "app/project_file/project_file.h"
#include "app/project_file/project_settings_check.h"
#include "core/worker_threads.h"
#include "session/action_labels.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <utility>

namespace quendal_app {

namespace {

// Messages use the controller's translation context, so they are looked up among its strings;
// QT_TRANSLATE_NOOP only marks the literals for extraction.
QString translated(const char* text) {
    return QCoreApplication::translate("AppController", text);
}

// One reader per file: the skeleton indexes the bytes once, and the first problem met is kept in
// problem_, while later checks still run but change nothing.
class ProjectReader {
public:
    // The skeleton is built here from the bytes with the thread count and piece size of work, and
    // every span read later comes from it.
    ProjectReader(const QByteArray& bytes, const ProjectFileWork& work)
        : work_(work), skeleton_(bytes, {work.threads, work.piece}) {}

    // Empty on success, else the message for the user.
    QString read(ProjectFileContents& p) {
        // The whole text is checked first: a syntax error in a member read
        // below or in one never looked at (an unknown key, "results" beside a
        // false "hasResults") makes the file damaged alike.
        const auto root = skeleton_.root();
        // No root means the skeleton found the text not to be JSON at all.
        if (!root) {
            return translated(QT_TRANSLATE_NOOP("AppController", "Invalid JSON"));
        }
        if (root->kind != '{') {
            return translated(QT_TRANSLATE_NOOP(
                "AppController", "Unrecognized project format"));  // an array has no format tag
        }
        const auto members = skeleton_.members(*root);
        if (!members) {
            return translated(QT_TRANSLATE_NOOP("AppController", "Invalid JSON"));
        }
        QHash<QString, JsonSpan> top;
        for (const auto& [key, span] : *members) {
            top.insert(key, span);
        }
        // scalar parses the member through the skeleton and clears ok_ on a parse failure, which
        // is checked before the value is trusted.
        const QJsonValue format = scalar(top, "format");
        if (!ok_) {
            return translated(QT_TRANSLATE_NOOP("AppController", "Invalid JSON"));
        }
        if (format.toString() != QLatin1String("quendal_project")) {
            return translated(QT_TRANSLATE_NOOP("AppController", "Unrecognized project format"));
        }
        const QJsonValue version = scalar(top, "version");
        if (!ok_) {
            return translated(QT_TRANSLATE_NOOP("AppController", "Invalid JSON"));
        }
        // Only the number 1 passes: the text "1" and the number 2 both end here.
        if (!version.isDouble() || version.toDouble() != 1.0) {
            return translated(QT_TRANSLATE_NOOP("AppController", "Unsupported project version"));
        }
        // A missing member gives an empty map; one that is not an object fails the file through
        // objectMember.
        p.project = objectMember(top, "project").toVariantMap();
        p.lastUiCfg = objectMember(top, "lastUiCfg").toVariantMap();
        const QJsonValue has = scalar(top, "hasResults");
        // A missing or null flag counts as false.
        if (!has.isUndefined() && !has.isNull() && !has.isBool()) {
            fail("\"hasResults\" is not true or false");
        }
        p.hasResults = has.toBool();
        // The set-up page's state is checked before results, and the board cards it yields are
        // kept for the tree check in readResults.
        const ProjectStateCheck state = checkProjectState(p);
        if (!state.problem.isEmpty()) {
            fail(state.problem);
        }
        boardCards_ = state.boardCards;
        // Results beside a false hasResults are not read; only their syntax was checked with the
        // whole text.
        if (p.hasResults && top.contains("results")) {
            readResults(top.value("results"), p);
        }
        // Caches and locks are read after results, because both bound node indexes by p.records
        // when a tree was read.
        if (top.contains("nodeCaches")) {
            readCaches(top.value("nodeCaches"), p);
        }
        if (top.contains("nodeLocks")) {
            readLocks(top.value("nodeLocks"), p);
        }
        // The tree comparison is told only when nothing else failed, since fail keeps only the
        // first problem.
        if (ok_ && !treeDifference_.isEmpty()) {
            fail(treeDifference_);
        }
        // Results tell what tree they are of by the settings they were
        // solved with, which a re-solve solves again.
        if (ok_ && p.hasResults && p.lastUiCfg.isEmpty()) {
            fail(QStringLiteral("\"lastUiCfg\" is missing or empty beside results"));
        }
        if (!ok_) {
            return translated(QT_TRANSLATE_NOOP("AppController", "Invalid project file: %1"))
                .arg(problem_);
        }
        return {};
    }

private:
    // Later failures are ignored, so the message names the first problem found in checking order.
    void fail(const QString& problem) {
        if (ok_) {
            ok_ = false;
            problem_ = problem;
        }
    }

    // An unreadable span gives an empty value after failing, so callers may go on without their
    // own check.
    QJsonValue parsed(const JsonSpan& span) {
        const auto v = skeleton_.value(span);
        if (!v) {
            fail(QStringLiteral("malformed JSON"));
            return {};
        }
        return *v;
    }

    QJsonValue scalar(const QHash<QString, JsonSpan>& members, const char* key) {
        const auto it = members.constFind(QString::fromLatin1(key));
        // A missing key gives Undefined, which callers tell apart from an explicit null.
        return it == members.cend() ? QJsonValue(QJsonValue::Undefined) : parsed(*it);
    }

    QJsonObject objectMember(const QHash<QString, JsonSpan>& members, const char* key) {
        const auto it = members.constFind(QString::fromLatin1(key));
        if (it == members.cend()) {
            return {};
        }
        const QJsonValue v = parsed(*it);
        if (!v.isObject()) {
            fail(QStringLiteral("\"%1\" is not an object").arg(key));
            return {};
        }
        return v.toObject();
    }

    // Missing or null reads as 0; any other non-number, or a non-finite one, fails and also reads
    // as 0.
    double finite(const QJsonObject& o, const char* key) {
        const QJsonValue v = o.value(QString::fromLatin1(key));
        if (v.isUndefined() || v.isNull()) {
            return 0.0;
        }
        if (!v.isDouble() || !std::isfinite(v.toDouble())) {
            fail(QStringLiteral("\"%1\" is not a number").arg(key));
            return 0.0;
        }
        return v.toDouble();
    }

    // A whole number within [low, high].
    static bool isWhole(const QJsonValue& v, std::int64_t low, std::int64_t high) {
        // The NaN default makes a non-number fail every comparison; 3.0 within [0, 10] passes, 3.5
        // and 11 do not.
        const double x = v.toDouble(std::nan(""));
        return v.isDouble() && std::isfinite(x) && x == std::floor(x) &&
               x >= static_cast<double>(low) && x <= static_cast<double>(high);
    }

    // A whole number within [low, high]; `absent` when missing.
    std::int64_t whole(const QJsonValue& v, const char* what, std::int64_t absent, std::int64_t low,
                       std::int64_t high) {
        if (v.isUndefined()) {
            return absent;
        }
        if (!isWhole(v, low, high)) {
            fail(QStringLiteral("%1 is not a usable whole number").arg(what));
            return absent;
        }
        return static_cast<std::int64_t>(v.toDouble());
    }

    // After a failure the list is empty, so a loop over it does nothing.
    std::vector<JsonSpan> arrayElements(const JsonSpan& span, const QString& what) {
        const auto elements = skeleton_.elements(span);
        if (!elements) {
            fail(QStringLiteral("%1 is not an array").arg(what));
            return {};
        }
        return *elements;
    }

    void readResults(const JsonSpan& span, ProjectFileContents& p) {
        const auto members = skeleton_.members(span);
        if (!members) {
            fail(QStringLiteral("\"results\" is not an object"));
            return;
        }
        QHash<QString, JsonSpan> r;
        for (const auto& [key, value] : *members) {
            r.insert(key, value);
        }
        // The figures are gathered into one object so that finite and whole can read them by name;
        // absent ones stay absent.
        QJsonObject figures;
        for (const char* key : {"resultsSummary", "resultStartingPot", "resultIterations",
                                "resultExploitability", "resultEvOop", "resultEvIp"}) {
            const QJsonValue v = scalar(r, key);
            if (!v.isUndefined()) {
                figures.insert(QString::fromLatin1(key), v);
            }
        }
        const QJsonValue summary = figures.value("resultsSummary");
        if (!summary.isUndefined() && !summary.isString()) {
            fail(QStringLiteral("\"resultsSummary\" is not a text"));
        }
        // A missing summary reads as empty text.
        p.summary = summary.toString();
        p.startingPot = finite(figures, "resultStartingPot");
        if (p.startingPot < 0.0) {
            fail(QStringLiteral("\"resultStartingPot\" is negative"));
        }
        // A missing count reads as 0; a fraction, a negative count or one above INT_MAX fails.
        p.iterations =
            static_cast<int>(whole(figures.value("resultIterations"), "\"resultIterations\"", 0, 0,
                                   std::numeric_limits<int>::max()));
        p.exploitability = finite(figures, "resultExploitability");
        p.evOop = finite(figures, "resultEvOop");
        p.evIp = finite(figures, "resultEvIp");
        if (r.contains("rootActions")) {
            const QJsonValue roots = parsed(r.value("rootActions"));
            if (!roots.isArray()) {
                fail(QStringLiteral("\"rootActions\" is not an array"));
            }
            // A non-array gives an empty list after the failure.
            p.rootActions = roots.toArray().toVariantList();
        }
        const JsonSkeleton::ElementIndex* meta = nodeArray(r, "treeNodeMeta");
        const JsonSkeleton::ElementIndex* actions = nodeArray(r, "treeNodeActions");
        // A missing array counts as empty, so a file with both missing has no nodes, while one
        // missing beside a non-empty other fails.
        const std::size_t count = meta != nullptr ? meta->count : 0;
        if (count != (actions != nullptr ? actions->count : 0)) {
            fail(QStringLiteral("\"treeNodeMeta\" and \"treeNodeActions\" differ in length"));
            return;
        }
        if (!ok_ || count == 0) {
            return;
        }
        // Blocks of nodes read on several threads; the first node that fails
        // in node order is the one reported.
        NodeRecords::Builder builder(count, work_.blockNodes);
        // One slot per block, written only by the task of that block.
        std::vector<std::pair<std::size_t, QString>> failures(builder.blocks());
        // The lowest block known to fail; blocks() means none yet.
        std::atomic<std::size_t> failedBlock{builder.blocks()};
        quendal::for_each_on_threads(work_.threads, builder.blocks(), [&](std::size_t b) {
            // A block after one already known to fail cannot hold the reported node and is
            // skipped; earlier blocks still run and may lower the mark.
            if (b > failedBlock.load(std::memory_order_relaxed)) {
                return;
            }
            NodeText text(skeleton_);
            // Positions of the block's first node in each array, found through the skeleton's
            // index, so each block starts on its own.
            qsizetype m = skeleton_.element_at(*meta, builder.first_node(b));
            qsizetype a = skeleton_.element_at(*actions, builder.first_node(b));
            for (std::size_t i = builder.first_node(b); i < builder.first_node(b + 1); ++i) {
                QString problem;
                // Nodes of a block are read in order, so its slot holds the block's first bad
                // node.
                if (!text.read(m, a, b, i, builder, problem)) {
                    failures[b] = {i, problem};
                    // Lowers failedBlock to b unless a lower block is already there;
                    // compare_exchange_weak reloads seen when another thread got in first. If
                    // blocks 3 and 1 fail, the mark ends at 1 in either order of finishing.
                    for (std::size_t seen = failedBlock.load();
                         seen > b && !failedBlock.compare_exchange_weak(seen, b);) {
                    }
                    return;
                }
                m = skeleton_.next_element(m);
                a = skeleton_.next_element(a);
            }
        });
        if (failedBlock.load() < builder.blocks()) {
            // The lowest failing block's slot holds the message of its first bad node, the first
            // in node order.
            fail(failures[failedBlock.load()].second);
            return;
        }
        // p.records is set here, before the tree checks and before readCaches and readLocks bound
        // node indexes by its size.
        const std::shared_ptr<NodeRecords> records = builder.finish(work_.threads);
        p.records = records;
        // The tree's own check and the comparison with the tree of the last
        // solve's settings side by side; the comparison is told once all
        // else is sound.
        QString problem;
        bool treeOk = true;
        // Two independent tasks, each writing only its own results: treeOk and problem, or
        // treeDifference_.
        quendal::for_each_on_threads(work_.threads, 2, [&](std::size_t task) {
            if (task == 0) {
                treeOk = records->check_tree(boardCards_, &problem);
            } else {
                treeDifference_ = solveConfigTreeDifference(p);
            }
        });
        // A tree problem is reported at once; the difference waits in treeDifference_ until read
        // has checked everything else.
        if (!treeOk) {
            fail(problem);
        }
    }

    // The index of one of the results' node arrays, as the document check
    // made it; nothing when absent or after a failure.
    const JsonSkeleton::ElementIndex* nodeArray(const QHash<QString, JsonSpan>& results,
                                                const char* key) {
        const auto it = results.constFind(QString::fromLatin1(key));
        if (it == results.cend()) {
            return nullptr;
        }
        // Only an array the skeleton indexed is usable; anything else fails.
        const JsonSkeleton::ElementIndex* index =
            it->kind == '[' ? skeleton_.element_index(*it) : nullptr;
        if (index == nullptr) {
            fail(QStringLiteral("\"%1\" is not an array").arg(key));
        }
        return index;
    }

    // Nodes read from the text, one after the other, on one thread.
    class NodeText {
    public:
        // Holds scratch vectors reused from node to node, so each thread needs its own.
        explicit NodeText(const JsonSkeleton& skeleton) : skeleton_(skeleton) {}

        // Node `i` from its element of each array (at `meta` and `actions`,
        // which are moved past them) into block `b`; false with the problem.
        bool read(qsizetype& meta, qsizetype& actions, std::size_t b, std::size_t i,
                  NodeRecords::Builder& builder, QString& problem) {
            NodeRecords::NodeFields node;
            // Working copies, so that when an attempt fails partway, the next one starts again
            // from the element's start.
            qsizetype m = meta;
            qsizetype a = actions;
            // The written layout is tried first; when it fails, m or a is reset and the general
            // flat form is tried. The caller's positions move only when both elements are read.
            if ((readMetaAsWritten(m, node) || readMeta(m = meta, node)) &&
                (readActionsAsWritten(a) || readActions(a = actions))) {
                meta = m;
                actions = a;
                if (!builder.add(b, i, node, actionFields_, &problem)) {
                    problem = QStringLiteral("node %1: %2").arg(i).arg(problem);
                    return false;
                }
                return true;
            }
            // Any other node is parsed in full.
            const std::optional<JsonSpan> metaSpan = skeleton_.value_at(meta);
            const std::optional<JsonSpan> actionsSpan = skeleton_.value_at(actions);
            const std::optional<QJsonValue> mv = skeleton_.value(*metaSpan);
            const std::optional<QJsonValue> av = skeleton_.value(*actionsSpan);
            // The positions move past the elements even when they turn out to be malformed.
            meta = metaSpan->end;
            actions = actionsSpan->end;
            if (!mv || !av || !mv->isObject() || !av->isArray()) {
                problem = QStringLiteral("node %1 is malformed").arg(i);
                return false;
            }
            NodeRecords::fields_of(mv->toObject().toVariantMap(), av->toArray().toVariantList(),
                                   builder.texts(b), node, actionFields_);
            if (!builder.add(b, i, node, actionFields_, &problem)) {
                problem = QStringLiteral("node %1: %2").arg(i).arg(problem);
                return false;
            }
            return true;
        }

    private:
        // A flat object of the node's members, each once.
        bool readMeta(qsizetype& pos, NodeRecords::NodeFields& node) {
            // An element that is not a flat object returns false, and read then parses it in full
            // rather than failing the file.
            if (!skeleton_.flat_members_at(pos, members_)) {
                return false;
            }
            // Cleared after any partial as-written attempt, so members missing from the object
            // stay at their defaults.
            node = {};
            NodeRecords::Value* const fields[] = {
                &node.kind,         &node.street,      &node.player,          &node.pot,
                &node.invested_oop, &node.invested_ip, &node.effective_stack, &node.has_children};
            static constexpr std::string_view kNodeKeys[] = {
                "nodeType",    "chanceDeal", "player",         "pot",
                "investedOop", "investedIp", "effectiveStack", "hasChildren"};
            unsigned seen = 0;
            for (const auto& [key, value] : members_) {
                // The key's place in kNodeKeys, which also picks its field and its bit in seen.
                const auto at = static_cast<std::size_t>(std::ranges::find(kNodeKeys, key) -
                                                         std::begin(kNodeKeys));
                if (at == std::size(kNodeKeys) || ((seen >> at) & 1u) != 0) {
                    return false;  // a member of another program, or one repeated
                }
                seen |= 1u << at;
                *fields[at] = recordValue(value);
            }
            return true;
        }

        // The members in the order and spacing the program writes them.
        bool readMetaAsWritten(qsizetype& pos, NodeRecords::NodeFields& node) {
            // One line, members in key order, each value after ": " and members separated by ", ".
            static constexpr std::string_view kOpen = "{\"chanceDeal\": ";
            static constexpr std::pair<std::string_view,
                                       NodeRecords::Value NodeRecords::NodeFields::*>
                kNext[] = {{", \"effectiveStack\": ", &NodeRecords::NodeFields::effective_stack},
                           {", \"hasChildren\": ", &NodeRecords::NodeFields::has_children},
                           {", \"investedIp\": ", &NodeRecords::NodeFields::invested_ip},
                           {", \"investedOop\": ", &NodeRecords::NodeFields::invested_oop},
                           {", \"nodeType\": ", &NodeRecords::NodeFields::kind},
                           {", \"player\": ", &NodeRecords::NodeFields::player},
                           {", \"pot\": ", &NodeRecords::NodeFields::pot}};
            JsonScalar v;
            if (!skeleton_.literal_at(pos, kOpen) || !skeleton_.flat_scalar_at(pos, v)) {
                return false;
            }
            // chanceDeal fills the street field.
            node.street = recordValue(v);
            for (const auto& [key, field] : kNext) {
                if (!skeleton_.literal_at(pos, key) || !skeleton_.flat_scalar_at(pos, v)) {
                    return false;
                }
                node.*field = recordValue(v);
            }
            return skeleton_.literal_at(pos, "}");
        }

        // An array of flat objects of the actions' members, each once.
        bool readActions(qsizetype& pos) {
            // members_ holds every object's members one after another; memberCounts_ tells how
            // many belong to each object, in order.
            if (!skeleton_.flat_objects_at(pos, members_, memberCounts_)) {
                return false;
            }
            // One record per action, with defaults for members an object lacks.
            actionFields_.assign(memberCounts_.size(), {});
            auto member = members_.cbegin();
            for (std::size_t j = 0; j < memberCounts_.size(); ++j) {
                NodeRecords::ActionFields& a = actionFields_[j];
                unsigned seen = 0;
                const auto first = member;
                member += static_cast<std::ptrdiff_t>(memberCounts_[j]);
                for (const auto& [key, value] : std::ranges::subrange(first, member)) {
                    // Each known key has its own bit; an unknown or repeated key returns false,
                    // sending the node to the full parse.
                    const unsigned bit = key == "name"         ? 1u
                                         : key == "actionType" ? 2u
                                         : key == "frequency"  ? 4u
                                         : key == "childIndex" ? 8u
                                                               : 0u;
                    if (bit == 0 || (seen & bit) != 0 || !setAction(a, bit, value)) {
                        return false;
                    }
                    seen |= bit;
                }
            }
            return true;
        }

        // The actions in the order and spacing the program writes them.
        bool readActionsAsWritten(qsizetype& pos) {
            // In this form each action needs all four members, in key order; a missing one sends
            // the node to readActions.
            static constexpr std::pair<std::string_view, unsigned> kMembers[] = {
                {"{\"actionType\": ", 2u},
                {", \"childIndex\": ", 8u},
                {", \"frequency\": ", 4u},
                {", \"name\": ", 1u}};
            // Cleared because a failed earlier attempt may have left partial actions.
            actionFields_.clear();
            if (!skeleton_.literal_at(pos, "[")) {
                return false;
            }
            // An empty array is a node with no actions.
            if (skeleton_.literal_at(pos, "]")) {
                return true;
            }
            do {
                NodeRecords::ActionFields& a = actionFields_.emplace_back();
                JsonScalar v;
                for (const auto& [key, bit] : kMembers) {
                    if (!skeleton_.literal_at(pos, key) || !skeleton_.flat_scalar_at(pos, v) ||
                        !setAction(a, bit, v)) {
                        return false;
                    }
                }
                if (!skeleton_.literal_at(pos, "}")) {
                    return false;
                }
            } while (skeleton_.literal_at(pos, ", "));
            return skeleton_.literal_at(pos, "]");
        }

        // An action's member; false for a frequency or child index that is
        // neither a number nor null.
        static bool setAction(NodeRecords::ActionFields& a, unsigned bit, const JsonScalar& v) {
            const bool number = v.kind == JsonScalar::Number;
            if (bit == 1u) {
                a.name = recordValue(v);
            } else if (bit == 2u) {
                a.action_type = recordValue(v);
            } else if (!number && v.kind != JsonScalar::Null) {
                return false;
            } else {
                (bit == 4u ? a.frequency : a.child) = number ? v.number : 0.0;
            }
            return true;
        }

        const JsonSkeleton& skeleton_;
        std::vector<std::pair<std::string_view, JsonScalar>> members_;
        std::vector<std::size_t> memberCounts_;
        std::vector<NodeRecords::ActionFields> actionFields_;
    };

    // Converts a skeleton scalar into the node records' value: text, number or flag copied, null
    // only marked.
    static NodeRecords::Value recordValue(const JsonScalar& v) {
        NodeRecords::Value out;
        switch (v.kind) {
            case JsonScalar::String:
                out.kind = NodeRecords::Value::Text;
                out.text = v.text;
                break;
            case JsonScalar::Number:
                out.kind = NodeRecords::Value::Number;
                out.number = v.number;
                break;
            case JsonScalar::True:
            case JsonScalar::False:
                out.kind = NodeRecords::Value::Flag;
                out.flag = v.kind == JsonScalar::True;
                break;
            case JsonScalar::Null:
                out.kind = NodeRecords::Value::Null;
                break;
        }
        return out;
    }

    // A node index: -1 when absent (skipped), an error beyond the tree.
    int nodeIndex(const QJsonObject& element, const ProjectFileContents& p) {
        // Indexes must lie below the number of nodes read; with no tree, any int is accepted.
        const std::int64_t limit = p.records ? static_cast<std::int64_t>(p.records->size()) - 1
                                             : std::numeric_limits<int>::max();
        // Any negative index is accepted and means skipped; max(limit, -1) keeps the range
        // non-empty when the tree has no nodes. With 10 nodes, 10 fails, 9 passes and -3 is
        // skipped.
        const std::int64_t n =
            whole(element.value("nodeIndex"), "a node index", -1, std::numeric_limits<int>::min(),
                  std::max<std::int64_t>(limit, -1));
        return static_cast<int>(n);
    }

    // A key as written between its quotes, its escapes read.
    static QString keyText(std::string_view written) {
        const QByteArray bytes(written.data(), static_cast<qsizetype>(written.size()));
        // Without a backslash the bytes are the key; otherwise Qt decodes the escapes by reading
        // the key as the only string of a one-element array, so a\"b gives a"b.
        if (!bytes.contains('\\')) {
            return QString::fromUtf8(bytes);
        }
        return QJsonDocument::fromJson("[\"" + bytes + "\"]").array().at(0).toString();
    }

    // One element of a node cache's array as read: the entry it gives, or
    // nothing (skipped), or the problem that makes the file damaged.
    struct CacheElement {
        // Left at -1 for a skipped element, which readCaches then does not store.
        int cache = -1;  // a NodeCache; -1 when the element is skipped
        int node = -1;
        StoredEntry entry;
        QString problem;
    };

    // The node caches' entries are not made: each one's data is found and
    // its type checked, on several threads, and where it lies is noted.
    void readCaches(const JsonSpan& span, ProjectFileContents& p) {
        const auto members = skeleton_.members(span);
        if (!members) {
            fail(QStringLiteral("\"nodeCaches\" is not an object"));
            return;
        }
        // The same bounds as nodeIndex.
        const std::int64_t limit = p.records ? static_cast<std::int64_t>(p.records->size()) - 1
                                             : std::numeric_limits<int>::max();
        for (const auto& [key, value] : *members) {
            int cache = -1;  // the seats' array tells each element's cache
            if (key == QLatin1String("handStrategyByNode")) {
                cache = static_cast<int>(NodeCache::HandStrategy);
            } else if (key == QLatin1String("actionStatsByNode")) {
                cache = static_cast<int>(NodeCache::ActionStats);
            } else if (key == QLatin1String("handCombosByNode")) {
                cache = static_cast<int>(NodeCache::HandCombos);
            } else if (key == QLatin1String("handBucketsByNode")) {
                cache = static_cast<int>(NodeCache::HandBuckets);
            } else if (key != QLatin1String("seatHandCombosByNode")) {
                continue;  // not a cache of this program
            }
            const JsonSkeleton::ElementIndex* index =
                value.kind == '[' ? skeleton_.element_index(value) : nullptr;
            if (index == nullptr) {
                fail(QStringLiteral("\"%1\" is not an array").arg(key));
                return;
            }
            // The elements from each mark of the index to the next, side by side.
            const std::size_t chunks = index->marks.size();
            std::vector<std::vector<CacheElement>> read(chunks);
            quendal::for_each_on_threads(work_.threads, chunks, [&](std::size_t k) {
                const std::size_t first = index->marks[k].first;
                const std::size_t last = k + 1 < chunks ? index->marks[k + 1].first : index->count;
                std::vector<std::pair<std::string_view, JsonSpan>> fields;
                qsizetype pos = index->marks[k].second;
                for (std::size_t i = first; i < last && pos >= 0; ++i) {
                    read[k].push_back(cacheElement(pos, cache, key, limit, fields));
                    // A chunk stops at its first problem, and its later elements are not read.
                    if (!read[k].back().problem.isEmpty()) {
                        return;
                    }
                    pos = skeleton_.next_element(pos);
                }
            });
            // Merged in chunk order, so the first problem in array order is reported and entries
            // go in in array order; a node met again in one cache keeps the later entry, since
            // insert replaces.
            for (const std::vector<CacheElement>& chunk : read) {
                for (const CacheElement& e : chunk) {
                    if (!e.problem.isEmpty()) {
                        fail(e.problem);
                        return;
                    }
                    if (e.cache >= 0) {
                        p.stored.entries[static_cast<std::size_t>(e.cache)].insert(e.node, e.entry);
                    }
                }
            }
        }
    }

    // The element at `pos` (moved past it) of the array of `key`, whose
    // entries go to `cache` (-1: the seat tells); as the JSON reader reads
    // an object, the last of members of one name counts.
    CacheElement cacheElement(qsizetype& pos, int cache, const QString& key, std::int64_t limit,
                              std::vector<std::pair<std::string_view, JsonSpan>>& fields) const {
        CacheElement out;
        if (!skeleton_.member_spans_at(pos, fields)) {
            out.problem = QStringLiteral("an element of \"%1\" is not an object").arg(key);
            return out;
        }
        std::optional<JsonSpan> index, data, seat;
        // Names are compared decoded, so an escaped key still matches; a later duplicate
        // overwrites an earlier one.
        for (const auto& [name, span] : fields) {
            const QString field = keyText(name);
            if (field == QLatin1String("nodeIndex")) {
                index = span;
            } else if (field == QLatin1String("data")) {
                data = span;
            } else if (field == QLatin1String("seat")) {
                seat = span;
            }
        }
        if (!index) {
            return out;  // skipped
        }
        const QJsonValue n = skeleton_.value(*index).value_or(QJsonValue());
        // The same bounds as nodeIndex; a missing value or a non-number fails.
        if (!isWhole(n, std::numeric_limits<int>::min(), std::max<std::int64_t>(limit, -1))) {
            out.problem = QStringLiteral("a node index is not a usable whole number");
            return out;
        }
        out.node = static_cast<int>(n.toDouble());
        // A negative index skips the element, its cache left at -1.
        if (out.node < 0) {
            return out;
        }
        const bool strategy = cache == static_cast<int>(NodeCache::HandStrategy);
        // Strategy data must be an object and every other cache's data an array; a seat element's
        // data is checked before its seat.
        if (!data || data->kind != (strategy ? '{' : '[')) {
            out.problem = QStringLiteral("the data of \"%1\" has the wrong type").arg(key);
            return out;
        }
        if (cache < 0) {
            // The seat is trimmed and upper-cased, so " oop " counts as OOP; a missing or other
            // seat skips the element.
            const QString which =
                seat ? skeleton_.value(*seat).value_or(QJsonValue()).toString().trimmed().toUpper()
                     : QString();
            if (which == QLatin1String("OOP")) {
                cache = static_cast<int>(NodeCache::SeatCombosOop);
            } else if (which == QLatin1String("IP")) {
                cache = static_cast<int>(NodeCache::SeatCombosIp);
            } else {
                return out;  // skipped
            }
        }
        const char* const text = skeleton_.text().constData() + data->begin;
        const qsizetype length = data->end - data->begin;
        out.cache = cache;
        // Only where the data lies and a hash of its text are kept; the data itself is not parsed.
        out.entry = {data->begin, length, storedTextHash(text, length)};
        return out;
    }

    // The node a lock row applies to must be a decision of the file's tree:
    // its number of actions, or -1 after a failure.
    int lockedNodeActions(int n, const ProjectFileContents& p) {
        // A lock needs a tree: with no results read, any row that is not skipped fails here.
        const bool decision = p.records && p.records->is_decision(static_cast<std::size_t>(n));
        if (!decision) {
            fail(QStringLiteral("a lock of node %1 is not at a decision").arg(n));
            return -1;
        }
        return static_cast<int>(p.records->node(static_cast<std::size_t>(n)).action_count);
    }

    // Rows without a node, a hand or probabilities are skipped; every other
    // row must be a lock the program could have set, or the user's lock
    // would be dropped or changed on the way in.
    void readLocks(const JsonSpan& span, ProjectFileContents& p) {
        // Each row is parsed in full with Qt; the first bad row fails the file and stops reading.
        for (const JsonSpan& element : arrayElements(span, "\"nodeLocks\"")) {
            const QJsonValue v = parsed(element);
            if (!v.isObject()) {
                fail(QStringLiteral("a node lock is not an object"));
                return;
            }
            const QJsonObject o = v.toObject();
            const int n = nodeIndex(o, p);
            if (!ok_) {
                return;
            }
            const QJsonValue handValue = o.value("hand");
            if (!handValue.isUndefined() && !handValue.isNull() && !handValue.isString()) {
                fail(QStringLiteral("a lock's \"hand\" is not a text"));
                return;
            }
            // A missing or null hand reads as empty text, which skips the row.
            const QString hand = handValue.toString();
            // A skipped row's node and hand are not checked.
            const bool skipped = n < 0 || hand.isEmpty();
            // The node's number of actions, or -1 after a failure.
            const auto lockedNode = [&] {
                // The hand is checked before the node is looked up, so a bad hand is the problem
                // told.
                if (!is_hand_class_label(hand.toStdString())) {
                    fail(QStringLiteral("a lock of node %1 holds \"%2\", which is not a hand class")
                             .arg(n)
                             .arg(hand));
                    return -1;
                }
                return lockedNodeActions(n, p);
            };
            const auto outside = [&] {
                fail(QStringLiteral("a lock of node %1 has a probability outside 0 to 1").arg(n));
            };
            if (o.contains("actionProbs")) {
                const QJsonValue probs = o.value("actionProbs");
                if (!probs.isArray()) {
                    fail(QStringLiteral("a lock's \"actionProbs\" is not an array"));
                    return;
                }
                const QJsonArray list = probs.toArray();
                bool any = false;
                // Every probability must be a number, even in a skipped row.
                for (const QJsonValue x : list) {
                    if (!x.isDouble()) {
                        fail(QStringLiteral("a lock probability is not a number"));
                        return;
                    }
                    any = any || x.toDouble() > 0.0;
                }
                // A skipped row or an empty list is left out of p.locks.
                if (skipped || list.isEmpty()) {
                    continue;
                }
                const int actions = lockedNode();
                if (actions < 0) {
                    return;
                }
                // One probability per action: a node with 3 actions needs 3.
                if (list.size() != actions) {
                    fail(
                        QStringLiteral("a lock of node %1 has the wrong number of actions").arg(n));
                    return;
                }
                for (const QJsonValue x : list) {
                    // Written negated, so any value outside [0, 1] fails.
                    if (!(x.toDouble() >= 0.0 && x.toDouble() <= 1.0)) {
                        outside();
                        return;
                    }
                }
                // At least one probability must be above 0.
                if (!any) {
                    fail(QStringLiteral("a lock of node %1 gives no action a probability").arg(n));
                    return;
                }
            } else {
                // The single-action form; a missing index reads as -1.
                const std::int64_t action =
                    whole(o.value("actionIndex"), "a lock's action index", -1,
                          std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
                // A missing probability means 1; a null one reads as 0 through finite.
                const double prob = o.contains("actionProb") ? finite(o, "actionProb") : 1.0;
                if (!ok_) {
                    return;
                }
                // With 3 actions, index 3 fails, and index 2 with probability 1.5 fails; a skipped
                // row or a negative index is not checked, and the row is still appended below.
                if (!skipped && action >= 0) {
                    const int actions = lockedNode();
                    if (actions < 0) {
                        return;
                    }
                    if (action >= actions) {
                        fail(QStringLiteral(
                                 "a lock of node %1 names an action the node does not have")
                                 .arg(n));
                        return;
                    }
                    if (!(prob >= 0.0 && prob <= 1.0)) {
                        outside();
                        return;
                    }
                }
            }
            // The row is kept with all its members as read.
            p.locks.append(o.toVariantMap());
        }
    }

    ProjectFileWork work_;
    JsonSkeleton skeleton_;
    // False after the first failure; problem_ holds that failure's message.
    bool ok_ = true;
    QString problem_;
    // Set by one of the tasks in readResults and reported at the end of read.
    QString treeDifference_;
    // From the project state check; handed to check_tree.
    std::uint64_t boardCards_ = 0;
};

}  // namespace

QString readProjectFile(const QByteArray& bytes, ProjectFileContents& contents,
                        const ProjectFileWork& work) {
    // A fresh reader per call; contents is filled as reading goes, so after a message it may hold
    // partial data.
    return ProjectReader(bytes, work).read(contents);
}

}  // namespace quendal_app
