/*
 * Reads the flat QVariantMap that QML builds into a SolveConfig and judges it before a solve.
 * buildSolveConfig reads and clamps each field. spotTextErrors runs the engine's parsers over the
 * config's texts and, once every sizing text reads, asks judgeLines whether some betting line is
 * too long. solveMapProblem builds a config without locks, collects those errors and returns the
 * first problem in a fixed order, from board to long line. judgeLines keeps its last verdict per
 * thread, so repeated asks with the same tree and budget skip the line search.
 */
#include "app/solve_config_map.h"

#include "core/action_plan.h"
#include "core/bet_size.h"
#include "core/card.h"
#include "session/sizing_text.h"
#include "session/spot_inputs.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace quendal_app {

namespace {

// Times 100 this is 2147483646, one below the int32 maximum, so the rounded hundredths in
// moneyToCents always fit an int32_t.
constexpr double kMaxChips = 21474836.46;
constexpr const char* kStreetNames[] = {"flop", "turn", "river"};
// The characters normalizeBoardText accepts as a rank (after upper-casing) and as a suit (after
// lower-casing).
const QString kRanks = QStringLiteral("AKQJT98765432");
const QString kSuits = QStringLiteral("shdc");

// A missing key gives `fallback`; a present value that is not a number gives QVariant's 0.
double number(const QVariantMap& cfg, const char* key, double fallback) {
    const QVariant v = cfg.value(QString::fromLatin1(key));
    return v.isValid() ? v.toDouble() : fallback;
}

// A missing key gives an empty string.
std::string text(const QVariantMap& cfg, const QString& key) {
    return cfg.value(key).toString().toStdString();
}

// A number from QML within [low, high]; `fallback` when it is not a number.
double checkedNumber(const QVariantMap& cfg, const char* key, double fallback, double low,
                     double high) {
    // Infinities are clamped to the bounds; only a missing key, a value that does not convert, or
    // NaN takes the fallback. With thread_count 64 and a high of 8 the result is 8.
    const QVariant v = cfg.value(QString::fromLatin1(key));
    if (!v.isValid()) {
        return fallback;
    }
    bool ok = false;
    const double x = v.toDouble(&ok);
    if (!ok || std::isnan(x)) {
        return fallback;
    }
    return std::clamp(x, low, high);
}

// Some combo of the range, as the engine reads it, has a weight above 0 and
// no card of the board: the board's cards are dead. Both texts must read.
bool rangeHasLiveHand(const std::string& range, const std::string& board) {
    // This can throw; solveMapProblem calls it only after the range and the board have both read.
    const quendal::RangeWeights weights = parse_range_text(range);
    std::uint64_t dead = 0;
    for (const quendal::CardCode card : parse_board_text(board)) {
        if (card != quendal::kNoCard) {
            // One bit per card code marks the dead cards; kNoCard entries are skipped.
            dead |= std::uint64_t{1} << card;
        }
    }
    const auto live = [dead](int card) { return ((dead >> card) & 1u) == 0; };
    // Each unordered pair lo < hi is visited once, and the first weighted pair with no dead card
    // ends the search.
    for (int lo = 0; lo < quendal::kCardCount; ++lo) {
        for (int hi = lo + 1; hi < quendal::kCardCount; ++hi) {
            const int index = quendal::combo_index(static_cast<quendal::CardCode>(lo),
                                                   static_cast<quendal::CardCode>(hi));
            if (live(lo) && live(hi) && weights[index] > 0.0f) {
                return true;
            }
        }
    }
    return false;
}

// How the lines of a spot stand: the street whose sizes give a line too
// many bets and raises, or left undecided: the budget ran out where the
// build's larger one may take them. Nothing when neither, or when the pot or
// the stack is not one a solve takes (that is said on its own). The set-up
// page asks at every edit, mostly of other fields, on the GUI thread: the
// lines are judged on `budget` situations, by the bound past it, and the last
// answer is kept for the tree and budget it was for.
struct LineVerdict {
    std::optional<int> street;
    bool undecided = false;
};

LineVerdict judgeLines(const SolveConfig& config, std::size_t budget) {
    struct Judged {
        quendal::TreeConfig tree;
        std::size_t budget = 0;
        LineVerdict verdict;
    };
    // The cache is per thread and keyed on both the tree and the budget, so a change to either one
    // reruns the search.
    thread_local std::optional<Judged> last;
    try {
        quendal::TreeConfig tree = solve_tree_config(config);
        if (!last || last->budget != budget || !(last->tree == tree)) {
            using quendal::ActionPlan;
            const ActionPlan::BettingLine line =
                ActionPlan::longest_betting_line(tree, quendal::kMaxLineBetsAndRaises, budget);
            LineVerdict verdict;
            // A line within the limit leaves both fields empty.
            if (line.count > quendal::kMaxLineBetsAndRaises) {
                // The bound refuses truly only on the budget the build uses.
                verdict.undecided = line.by_bound && budget < ActionPlan::kLineStateBudget;
                if (!verdict.undecided) {
                    verdict.street = line.street;
                }
            }
            last.emplace(Judged{std::move(tree), budget, verdict});
        }
        return last->verdict;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

QString normalizeBoardText(const QString& text) {
    // simplified() collapses runs of whitespace, and the remove() then drops the spaces that
    // remain. " ah kD 7s " becomes "ahkD7s" and then "AhKd7s".
    QString compact = text.simplified();
    compact.remove(QLatin1Char(' '));
    if (compact.size() < 2) {
        return {};
    }
    QString out;
    // Pairs are taken at even offsets, so a stray character shifts everything after it: "AhxKd"
    // keeps only "Ah", and a trailing odd character is ignored.
    for (int i = 0; i + 1 < compact.size(); i += 2) {
        const QChar rank = compact[i].toUpper();
        const QChar suit = compact[i + 1].toLower();
        if (kRanks.contains(rank) && kSuits.contains(suit)) {
            out += rank;
            out += suit;
        }
    }
    return out;
}

bool rangeHasAnyHand(const QString& text) {
    // A text the parser refuses counts as holding no hand.
    try {
        const quendal::RangeWeights weights = parse_range_text(text.toStdString());
        return std::any_of(weights.begin(), weights.end(), [](float w) { return w > 0.0f; });
    } catch (const std::exception&) {
        return false;
    }
}

bool cfgHasText(const QVariantMap& cfg, const QString& key) {
    return !cfg.value(key).toString().trimmed().isEmpty();
}

std::int32_t moneyToCents(double value, std::int32_t fallbackHundredths) {
    // NaN or an infinity takes the fallback. After the clamp, -3 gives 0, 1e9 gives 2147483646,
    // and 2.5 gives 250.
    if (!std::isfinite(value)) {
        value = fallbackHundredths / 100.0;
    }
    value = std::clamp(value, 0.0, kMaxChips);
    return static_cast<std::int32_t>(std::round(value * 100.0));
}

StreetSizing readStreetSizing(const QVariantMap& cfg, const QString& prefix) {
    // Missing keys leave the texts empty and both flags false.
    StreetSizing s;
    s.bet_sizes = text(cfg, prefix + "_bet_sizes");
    s.raise_sizes = text(cfg, prefix + "_raise_sizes");
    s.add_all_in = cfg.value(prefix + "_add_all_in").toBool();
    s.dont_donk = cfg.value(prefix + "_dont_donk").toBool();
    return s;
}

SolveConfig buildSolveConfig(const QVariantMap& cfg, const NodeLockTable* locks, int maxThreads) {
    SolveConfig c;
    c.board = normalizeBoardText(cfg.value("board").toString()).toStdString();
    // A missing pot or stack means 100 chips, which is 10000 hundredths.
    c.starting_pot = moneyToCents(number(cfg, "starting_pot", 100.0), 10000);
    c.effective_stack = moneyToCents(number(cfg, "effective_stack", 100.0), 10000);
    // Kept as given (the controller refuses a rate outside 0..100); NaN is no rate.
    const double rake = number(cfg, "rake_percent", 0.0);
    c.rake_percent = std::isnan(rake) ? 0.0 : rake;
    const double cap = number(cfg, "rake_cap", 0.0);
    // The cap is stored in hundredths without rounding (3 chips becomes 300.0); a cap that is
    // non-finite, zero or negative means no cap.
    c.rake_cap = std::isfinite(cap) && cap > 0.0 ? std::min(cap, kMaxChips) * 100.0 : 0.0;
    // The default applies only when the key is absent; a blank value stays blank, and
    // solveMapProblem reports it as a street problem.
    c.starting_street = cfg.contains("starting_street") ? text(cfg, "starting_street") : "flop";
    c.max_iterations =
        static_cast<std::uint32_t>(checkedNumber(cfg, "max_iterations", 2000.0, 0.0, 4294967295.0));
    double target = number(cfg, "target_exploitability", 0.1);
    // A non-finite target becomes 0.001, not the 0.1 a missing key gets. After the ×100 below, 0.1
    // is stored as 10.
    target = std::isfinite(target) ? std::clamp(target, 0.0, kMaxChips) : 0.001;
    c.target_exploitability = static_cast<float>(target * 100.0);
    c.thread_count = static_cast<std::uint64_t>(
        checkedNumber(cfg, "thread_count", 1.0, 1.0, std::max(1, maxThreads)));
    c.oop_range = text(cfg, "oop_range");
    c.ip_range = text(cfg, "ip_range");
    for (int i = 0; i < 3; ++i) {
        c.oop_sizing[i] = readStreetSizing(cfg, QStringLiteral("oop_") + kStreetNames[i]);
        c.ip_sizing[i] = readStreetSizing(cfg, QStringLiteral("ip_") + kStreetNames[i]);
    }
    // When a threshold is disabled, its field keeps SolveConfig's own default.
    if (cfg.value("oop_add_all_in_jam_threshold_enabled").toBool()) {
        c.oop_jam_threshold_pct = number(cfg, "oop_add_all_in_jam_threshold_pct", 0.0);
    }
    if (cfg.value("ip_add_all_in_jam_threshold_enabled").toBool()) {
        c.ip_jam_threshold_pct = number(cfg, "ip_add_all_in_jam_threshold_pct", 0.0);
    }
    c.compact_storage = false;
    if (locks != nullptr) {
        c.node_locks = solveNodeLocks(*locks);
    }
    return c;
}

QVariantMap bettingLineRefusal(int street) {
    // `street` must be 0 to 2, because it indexes kStreetNames.
    return {
        {"street", QString::fromLatin1(kStreetNames[street])},
        {"limit", static_cast<int>(quendal::kMaxLineBetsAndRaises)},
        {"message", QString::fromStdString(quendal::ActionPlan::overlong_line_message(street))}};
}

std::optional<int> bettingLineStreet(const std::string& message) {
    for (int street = 0; street < 3; ++street) {
        // Only an exact match with the engine's message for one of the three streets is
        // recognised.
        if (message == quendal::ActionPlan::overlong_line_message(street)) {
            return street;
        }
    }
    return std::nullopt;
}

SolveMapProblem longLineProblem(int street) {
    SolveMapProblem problem;
    problem.kind = SolveMapProblem::Kind::LongLine;
    problem.reason = QString::fromStdString(quendal::ActionPlan::overlong_line_message(street));
    problem.street = QString::fromLatin1(kStreetNames[street]);
    return problem;
}

QVariantMap spotTextErrors(const SolveConfig& config, std::size_t lineStateBudget) {
    QVariantMap errors;
    // Each reader runs in isolation; a throw records the engine's what() text under that key, and
    // the checks go on.
    const auto check = [&errors](const QString& key, const auto& read) {
        try {
            read();
        } catch (const std::exception& e) {
            errors.insert(key, QString::fromStdString(e.what()));
        }
    };
    const std::size_t board = config.board.size();
    // Six, eight or ten characters are three, four or five two-character cards, so a board that is
    // still being typed is not reported.
    if (board == 6 || board == 8 || board == 10) {
        check(QStringLiteral("board"), [&] { parse_board_text(config.board); });
    }
    check(QStringLiteral("oop_range"), [&] { parse_range_text(config.oop_range); });
    check(QStringLiteral("ip_range"), [&] { parse_range_text(config.ip_range); });
    for (int i = 0; i < 3; ++i) {
        for (const auto& [seat, sizing] :
             {std::pair{"oop", &config.oop_sizing[i]}, std::pair{"ip", &config.ip_sizing[i]}}) {
            const QString prefix = QStringLiteral("%1_%2_").arg(seat, kStreetNames[i]);
            // The add-all-in flag is folded into the text before parsing, and the second argument
            // marks the list as raise sizes.
            check(prefix + "bet_sizes", [&] {
                quendal::parse_bet_size_list(
                    normalize_sizing_text(sizing->bet_sizes, sizing->add_all_in), false);
            });
            check(prefix + "raise_sizes", [&] {
                quendal::parse_bet_size_list(
                    normalize_sizing_text(sizing->raise_sizes, sizing->add_all_in), true);
            });
        }
    }
    // Sizes that read can still give a line longer than the engine takes.
    const bool sizesRead = std::none_of(errors.keyBegin(), errors.keyEnd(),
                                        [](const QString& key) { return key.endsWith("_sizes"); });
    if (sizesRead) {
        const LineVerdict lines = judgeLines(config, lineStateBudget);
        if (lines.undecided) {
            errors.insert(QStringLiteral("betting_line_undecided"), true);
        }
        if (lines.street) {
            errors.insert(QStringLiteral("betting_line"), bettingLineRefusal(*lines.street));
        }
    }
    return errors;
}

SolveMapProblem solveMapProblem(const QVariantMap& cfg, std::size_t lineStateBudget) {
    using Kind = SolveMapProblem::Kind;
    const auto problem = [](Kind kind, const QString& reason, const QString& message = {},
                            const QString& seat = {}) {
        // With an engine message, the reason becomes "reason: message"; without one, it is the
        // reason alone.
        return SolveMapProblem{
            kind, message.isEmpty() ? reason : reason + ": " + message, message, seat, {}, false};
    };
    const SolveConfig config = buildSolveConfig(cfg, nullptr, 1);
    const QVariantMap errors = spotTextErrors(config, lineStateBudget);
    // Every character of the text a card: a pair that is none is not dropped.
    QString typed = cfg.value("board").toString().simplified();
    typed.remove(QLatin1Char(' '));
    const std::size_t cards = config.board.size() / 2;
    // The typed length is compared with the normalised length, so any dropped pair fails here:
    // "AhKd7x" normalises to "AhKd", 4 characters against 6.
    if (config.board.size() != static_cast<std::size_t>(typed.size()) || cards < 3 || cards > 5 ||
        errors.contains("board")) {
        return problem(Kind::Board,
                       QStringLiteral("\"board\" is not a board of 3 to 5 distinct cards"));
    }
    const std::string& street = config.starting_street;
    if (street != "flop" && street != "turn" && street != "river") {
        return problem(Kind::Street,
                       QStringLiteral("\"starting_street\" is not flop, turn or river"));
    }
    // The board's card count fixes the street: 3 cards is the flop, 4 the turn, 5 the river.
    if (street != kStreetNames[cards - 3]) {
        return problem(Kind::Street,
                       QStringLiteral("\"starting_street\" is not the street of the board"));
    }
    for (const char* key : {"oop_range", "ip_range"}) {
        const QString k = QString::fromLatin1(key);
        if (errors.contains(k)) {
            return problem(Kind::Range, QStringLiteral("\"%1\" does not read").arg(k),
                           errors.value(k).toString());
        }
        // The checks run for OOP first, so OOP's problem is reported when both ranges fail.
        const std::string& text = k == "oop_range" ? config.oop_range : config.ip_range;
        if (!rangeHasAnyHand(QString::fromStdString(text))) {
            return problem(Kind::Range, QStringLiteral("\"%1\" holds no hand").arg(k));
        }
        // Reaching this line means the board and this range both read, so rangeHasLiveHand's
        // parsers do not throw here.
        if (!rangeHasLiveHand(text, config.board)) {
            return problem(Kind::DeadRange,
                           QStringLiteral("\"%1\" holds no hand on the board").arg(k), {},
                           k == "oop_range" ? QStringLiteral("OOP") : QStringLiteral("IP"));
        }
    }
    // The streets the board leaves to play need sizes; the engine reads
    // every street's texts.
    QStringList played;
    QStringList all;
    for (const char* seat : {"oop", "ip"}) {
        for (std::size_t i = 0; i < 3; ++i) {
            for (const char* kind : {"bet", "raise"}) {
                const QString key =
                    QStringLiteral("%1_%2_%3_sizes").arg(seat, kStreetNames[i], kind);
                all << key;
                // Street i is played when i + 3 ≥ cards: a 4-card board skips the flop (i = 0) and
                // needs turn and river sizes.
                if (i + 3 >= cards) {
                    played << key;
                }
            }
        }
    }
    for (const QString& key : played) {
        if (!cfgHasText(cfg, key)) {
            return problem(Kind::SizingMissing, QStringLiteral("\"%1\" is empty").arg(key));
        }
    }
    // Empty texts on streets that are not played are still passed through the parser, because the
    // engine reads every street's texts.
    for (const QString& key : all) {
        if (errors.contains(key)) {
            return problem(Kind::Sizing, QStringLiteral("\"%1\" does not read").arg(key),
                           errors.value(key).toString());
        }
    }
    for (const auto& [key, cents] : {std::pair{"starting_pot", config.starting_pot},
                                     std::pair{"effective_stack", config.effective_stack}}) {
        // Amounts were already clamped to at least 0, so this catches 0, including a negative or
        // zero input.
        if (cents <= 0) {
            return problem(Kind::Amount,
                           QStringLiteral("\"%1\" is not an amount above 0").arg(key));
        }
    }
    // Above 100% the winner of a pot would pay more rake than the pot holds.
    if (!(config.rake_percent >= 0.0 && config.rake_percent <= 100.0)) {
        return problem(Kind::Rake, QStringLiteral("\"rake_percent\" is not between 0 and 100"));
    }
    if (const QVariantMap line = errors.value("betting_line").toMap(); !line.isEmpty()) {
        // The message came from bettingLineRefusal, which built it from overlong_line_message, so
        // it maps back to its street.
        return longLineProblem(*bettingLineStreet(line.value("message").toString().toStdString()));
    }
    SolveMapProblem none;
    // A spot with no problem still reports whether its lines were left undecided on this budget.
    none.linesUndecided = errors.value("betting_line_undecided").toBool();
    return none;
}

}  // namespace quendal_app
