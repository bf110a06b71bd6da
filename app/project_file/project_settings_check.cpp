#include "app/project_file/project_settings_check.h"

#include "app/project_file/tree_shape_check.h"
#include "app/solve_config_map.h"
#include "core/card.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace quendal_app {

namespace {

// One bit per card of a board text of up to five distinct cards.
std::optional<std::uint64_t> boardMask(const QString& text) {
    const std::string compact = text.simplified().remove(QLatin1Char(' ')).toStdString();
    if (compact.size() % 2 != 0 || compact.size() > 10) {
        return std::nullopt;
    }
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < compact.size(); i += 2) {
        try {
            const std::uint64_t card = std::uint64_t{1}
                                       << quendal::parse_card(compact.substr(i, 2));
            if (mask & card) {
                return std::nullopt;
            }
            mask |= card;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return mask;
}

// A finite number as a file's JSON gives it.
bool isNumber(const QVariant& v) {
    const bool number = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int ||
                        v.typeId() == QMetaType::LongLong;
    return number && std::isfinite(v.toDouble());
}

// The last solve's configuration is solved again by a re-solve: it must
// be one a start would take, its numbers numbers (a start would read a
// text, a flag or a missing pot as some amount). Empty before any solve.
QString solveConfigProblem(const QVariantMap& cfg) {
    if (cfg.isEmpty()) {
        return {};
    }
    // The map's numbers: the pot and the stack always, the others where
    // the map holds them.
    static constexpr std::pair<const char*, bool> kNumbers[] = {
        {"starting_pot", true},
        {"effective_stack", true},
        {"max_iterations", false},
        {"thread_count", false},
        {"target_exploitability", false},
        {"rake_percent", false},
        {"rake_cap", false},
        {"oop_add_all_in_jam_threshold_pct", false},
        {"ip_add_all_in_jam_threshold_pct", false}};
    for (const auto& [key, required] : kNumbers) {
        const QVariant v = cfg.value(QString::fromLatin1(key));
        if (v.isValid() ? !isNumber(v) : required) {
            return QStringLiteral("\"lastUiCfg\": \"%1\" is not a number").arg(key);
        }
    }
    const SolveMapProblem problem = solveMapProblem(cfg, quendal::ActionPlan::kLineStateBudget);
    return problem.kind != SolveMapProblem::Kind::None
               ? QStringLiteral("\"lastUiCfg\": ") + problem.reason
               : QString();
}

}  // namespace

ProjectStateCheck checkProjectState(const ProjectFileContents& p) {
    ProjectStateCheck check;
    const QVariant board = p.project.value("boardText");
    if (board.isValid() && !board.isNull()) {
        const std::optional<std::uint64_t> cards =
            board.typeId() == QMetaType::QString ? boardMask(board.toString()) : std::nullopt;
        if (!cards) {
            check.problem = QStringLiteral("\"boardText\" is not a board of distinct cards");
            return check;
        }
        check.boardCards = *cards;
    }
    // The board the results were solved on, when the file tells it.
    const QVariant solved = p.lastUiCfg.value("board");
    if (solved.typeId() == QMetaType::QString) {
        if (const std::optional<std::uint64_t> cards = boardMask(solved.toString())) {
            check.boardCards = *cards;
        }
    }
    std::optional<double> amounts[2];
    const char* keys[2] = {"startingPot", "effectiveStack"};
    for (int k = 0; k < 2; ++k) {
        const QVariant v = p.project.value(QString::fromLatin1(keys[k]));
        if (!v.isValid() || v.isNull()) {
            continue;
        }
        if (!isNumber(v) || v.toDouble() < 0.0) {
            check.problem = QStringLiteral("\"%1\" is not an amount of 0 or more").arg(keys[k]);
            return check;
        }
        amounts[k] = v.toDouble();
    }
    const bool blank =
        amounts[0].value_or(0.0) == 0.0 && amounts[1].value_or(0.0) == 0.0 && !p.hasResults;
    for (int k = 0; k < 2; ++k) {
        if (amounts[k] && *amounts[k] == 0.0 && !blank) {
            check.problem = QStringLiteral("\"%1\" is 0").arg(keys[k]);
            return check;
        }
    }
    check.problem = solveConfigProblem(p.lastUiCfg);
    return check;
}

QString solveConfigTreeDifference(const ProjectFileContents& p) {
    if (p.lastUiCfg.isEmpty()) {
        return {};
    }
    const SolveConfig config = buildSolveConfig(p.lastUiCfg, nullptr, 1);
    const QString difference = treeShapeDifference(config, *p.records);
    if (difference.isEmpty() && std::round(p.startingPot * 100.0) != config.starting_pot) {
        return QStringLiteral("\"resultStartingPot\" is not the starting pot \"lastUiCfg\" gives");
    }
    return difference;
}

}  // namespace quendal_app
