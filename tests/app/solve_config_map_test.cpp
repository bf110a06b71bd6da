/*
 * Checks how a QML-style QVariantMap becomes a SolveConfig through buildSolveConfig, and how the
 * helpers around it judge that config. Each slot builds a map, sometimes from the fixtures in
 * solve_maps.h. It passes the map, an optional node-lock table and a thread ceiling to
 * buildSolveConfig. It then compares fields, or feeds the result to spotTextErrors or
 * solveMapProblem. Each data-driven slot pairs a _data slot, which declares columns and rows, with
 * a slot of the same name that QFETCHes one row per run; the slots share no state.
 */
#include "app/solve_config_map.h"

#include "solve_maps.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace quendal_app;

class SolveConfigMapTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsForMissingKeys() {
        // An empty map with no lock table must give every default, and the ceiling of 8 must not
        // raise thread_count above its default of 1.
        const SolveConfig c = buildSolveConfig({}, nullptr, 8);
        QCOMPARE(c.board, std::string());
        // Money fields are held in hundredths, as rake_cap 3.0 becoming 300.0 below shows, so
        // 10000 here stands for 100.0 in the map's units.
        QCOMPARE(c.starting_pot, 10000);
        QCOMPARE(c.effective_stack, 10000);
        QCOMPARE(c.rake_percent, 0.0);
        QCOMPARE(c.rake_cap, 0.0);
        QCOMPARE(c.starting_street, std::string("flop"));
        QCOMPARE(c.max_iterations, 2000u);
        QCOMPARE(c.target_exploitability, 10.0f);
        QCOMPARE(c.thread_count, 1u);
        QVERIFY(!c.compact_storage);
        QVERIFY(!c.oop_jam_threshold_pct.has_value());
        QVERIFY(c.node_locks.empty());
    }

    // Each text the engine refuses carries the engine's message under its
    // key; the texts it reads have none.
    void spotTextErrorsNameWhatTheEngineRefuses_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("message");
        // A row gives a sixth value only when the exact engine text must match; the "" default
        // checks only that some error is present.
        const struct {
            const char *name, *key, *text;
            bool refused;
            const char* message = "";
        } rows[] = {
            {"blanks for commas", "oop_range", "QQ+ AK", true},
            {"no-break space", "ip_range", "QQ+,\u00a0AK", true},
            {"weight above 1", "oop_range", "AK:2", true},
            {"low rank first", "oop_range", "KA", true},
            {"percent with a blank", "ip_range", "50 %", true},
            {"percent above 100", "ip_range", "150%", true},
            {"weight not a number", "oop_range", "AA:x", true},
            {"a sound range", "oop_range", "QQ+, AKs, A5s-A2s:0.5, AhKs", false},
            {"a whole-deck percentage", "ip_range", "50%", false},
            {"letters", "oop_flop_bet_sizes", "abc", true},
            {"two kinds at once", "ip_turn_raise_sizes", "500%x", true},
            {"infinity", "oop_river_bet_sizes", "33, inf", true},
            {"full-width digits", "ip_flop_bet_sizes", "\uff15\uff10", true},
            {"a raise size in a bet list", "oop_turn_bet_sizes", "2.5x", true},
            {"sound sizes", "ip_river_raise_sizes", "2.5x, a", false},
            {"a blank between two sizes", "oop_flop_bet_sizes", "33, 50 100", true,
             "Sizing: invalid token '50 100'"},
            {"not a number", "ip_turn_bet_sizes", "nan", true, "Sizing: invalid token 'nan'"},
            {"a number out of range", "oop_river_raise_sizes", "1e400", true,
             "Failed to parse floating-point number from '1e400' (hex=3165343030)"},
            {"a percentage with a blank", "ip_flop_bet_sizes", "50 %", false},
            {"a percentage of the pot", "oop_turn_bet_sizes", "50% pot", false},
            {"a list with blanks", "ip_river_bet_sizes", "33, 75", false},
            {"all-in", "oop_flop_raise_sizes", "a", false},
            {"a repeated card", "board", "AhKsQdAh", true},
            {"a partial board is not read", "board", "AhKs", false},
        };
        for (const auto& r : rows) {
            // fromUtf8 is needed so the no-break space and full-width digits, written as UTF-8 in
            // the narrow literals, reach the map as those characters.
            QTest::newRow(r.name) << QString(r.key) << QString::fromUtf8(r.text) << r.refused
                                  << QString(r.message);
        }
    }

    void spotTextErrorsNameWhatTheEngineRefuses() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(QString, message);
        // The base map is sound, so only the overwritten key can raise an error; this is why a
        // refused row must show exactly one entry.
        QVariantMap cfg{{"board", "Ks Qd 7h"}, {"oop_range", "AA"}, {"ip_range", "KK"}};
        cfg[key] = text;
        const QVariantMap errors = spotTextErrors(buildSolveConfig(cfg, nullptr, 1));
        QCOMPARE(errors.contains(key), refused);
        QCOMPARE(errors.size(), refused ? 1 : 0);
        if (refused) {
            QVERIFY(!errors.value(key).toString().isEmpty());
        }
        // Rows without a message still needed a non-empty text above; here the exact wording is
        // pinned as well.
        if (!message.isEmpty()) {
            QCOMPARE(errors.value(key).toString(), message);
        }
    }

    // The quick judgement of the lines refuses a spot only for a line it
    // finds past the limit: where its budget runs out it leaves the lines
    // undecided, to the full budget, which a file's settings are judged on.
    void longLinesOnEachBudget_data() {
        QTest::addColumn<QVariantMap>("cfg");
        QTest::addColumn<bool>("undecided");  // on the quick budget
        QTest::addColumn<QString>("street");  // refused for, on both budgets
        // Zero-size bets and raises against a 2.01 stack give the 201-action line the row name
        // counts, which the quick budget finds and refuses for the river.
        QVariantMap found = test::riverMap();
        found["effective_stack"] = 2.01;
        test::fillSizing(found, "0", "0");
        QTest::newRow("201 in a line") << found << false << "river";
        // Both fixtures pass on the full budget, but the quick one stops early and reports the
        // lines undecided rather than refused.
        QTest::newRow("200 in a line") << test::fullBudgetRiverMap() << true << "";
        QTest::newRow("52 in a line") << test::boundedTurnMap() << true << "";
    }

    void longLinesOnEachBudget() {
        QFETCH(QVariantMap, cfg);
        QFETCH(bool, undecided);
        QFETCH(QString, street);
        // An empty expected street means no problem at all is expected on either budget.
        const auto kind =
            street.isEmpty() ? SolveMapProblem::Kind::None : SolveMapProblem::Kind::LongLine;
        // With no budget argument, solveMapProblem gives the quick judgement that the undecided
        // flag refers to.
        const SolveMapProblem quick = solveMapProblem(cfg);
        QCOMPARE(quick.kind, kind);
        QCOMPARE(quick.street, street);
        QCOMPARE(quick.linesUndecided, undecided);
        // spotTextErrors must repeat the quick verdict: the refused street inside the
        // "betting_line" map and the undecided flag as its own key.
        const QVariantMap errors = spotTextErrors(buildSolveConfig(cfg, nullptr, 1));
        QCOMPARE(errors.value("betting_line").toMap().value("street").toString(), street);
        QCOMPARE(errors.value("betting_line_undecided").toBool(), undecided);
        // On kLineStateBudget the judgement must reach the same kind and never leave the lines
        // undecided.
        const SolveMapProblem full = solveMapProblem(cfg, quendal::ActionPlan::kLineStateBudget);
        QCOMPARE(full.kind, kind);
        QVERIFY(!full.linesUndecided);
    }

    // moneyToCents multiplies by 100 and rounds, returns the fallback for a non-finite amount,
    // floors negatives at 0 and caps at 2147483646.
    void moneyToCentsEdges() {
        QCOMPARE(moneyToCents(180.0, 10000), 18000);
        QCOMPARE(moneyToCents(std::nan(""), 10000), 10000);
        QCOMPARE(moneyToCents(std::numeric_limits<double>::infinity(), 2500), 2500);
        QCOMPARE(moneyToCents(1e12, 10000), 2147483646);
        QCOMPARE(moneyToCents(-5.0, 10000), 0);
        // 0.005 × 100 = 0.5, which rounds up to 1 rather than to the even 0.
        QCOMPARE(moneyToCents(0.005, 10000), 1);  // half away from zero
        // 21474836.46 × 100 lands exactly on the cap, so the boundary itself must survive
        // unchanged.
        QCOMPARE(moneyToCents(21474836.46, 10000), 2147483646);
    }

    // Bad numbers fall back rather than fail: NaN or text gives the default, negatives clamp to 0,
    // and values too large saturate, e.g. 1e20 iterations becomes 4294967295.
    void numbersFromQmlAreChecked() {
        const auto built = [](const QVariantMap& cfg) { return buildSolveConfig(cfg, nullptr, 6); };
        QCOMPARE(built({{"target_exploitability", std::nan("")}}).target_exploitability, 0.1f);
        QCOMPARE(built({{"target_exploitability", -1.0}}).target_exploitability, 0.0f);
        QCOMPARE(built({{"rake_percent", std::nan("")}}).rake_percent, 0.0);
        QCOMPARE(built({{"rake_percent", "lots"}}).rake_percent, 0.0);
        // Kept as given: the controller refuses it.
        QCOMPARE(built({{"rake_percent", 150.0}}).rake_percent, 150.0);
        QCOMPARE(built({{"rake_cap", -3.0}}).rake_cap, 0.0);
        QCOMPARE(built({{"rake_cap", 3.0}}).rake_cap, 300.0);
        QCOMPARE(built({{"thread_count", 0}}).thread_count, 1u);
        // The third argument of buildSolveConfig caps the threads: 1000 asked becomes the ceiling
        // of 6.
        QCOMPARE(built({{"thread_count", 1000}}).thread_count, 6u);
        QCOMPARE(built({{"thread_count", "many"}}).thread_count, 1u);
        QCOMPARE(built({{"max_iterations", "lots"}}).max_iterations, 2000u);
        QCOMPARE(built({{"max_iterations", std::nan("")}}).max_iterations, 2000u);
        QCOMPARE(built({{"max_iterations", -5}}).max_iterations, 0u);
        QCOMPARE(built({{"max_iterations", 1e20}}).max_iterations, 4294967295u);
        QCOMPARE(built({{"max_iterations", "350"}}).max_iterations, 350u);
        // A jam threshold is kept only when that seat's enabled flag is set, so the ip percentage
        // with no ip flag is dropped.
        const SolveConfig jam = built({{"oop_add_all_in_jam_threshold_enabled", true},
                                       {"oop_add_all_in_jam_threshold_pct", 150.0},
                                       {"ip_add_all_in_jam_threshold_pct", 80.0}});
        QCOMPARE(jam.oop_jam_threshold_pct.value(), 150.0);
        QVERIFY(!jam.ip_jam_threshold_pct.has_value());
        const SolveConfig sizing = built({{"ip_turn_bet_sizes", "33, 75"},
                                          {"ip_turn_add_all_in", true},
                                          {"oop_river_dont_donk", true}});
        // Per-seat sizing is indexed by street, with turn at 1 and river at 2, so each flag lands
        // only on its own street.
        QCOMPARE(sizing.ip_sizing[1].bet_sizes, std::string("33, 75"));
        QVERIFY(sizing.ip_sizing[1].add_all_in);
        QVERIFY(sizing.oop_sizing[2].dont_donk);
        QVERIFY(!sizing.oop_sizing[1].dont_donk);
    }

    void boardsAndRanges() {
        // Whitespace is dropped and case is normalised; only whole two-character cards are kept,
        // and reading stops at the first other character, so "Ah-Ks" gives "Ah".
        QCOMPARE(normalizeBoardText("  ah KS qd  "), QString("AhKsQd"));
        QCOMPARE(normalizeBoardText("AhKsQ"), QString("AhKs"));
        QCOMPARE(normalizeBoardText("Ah-Ks"), QString("Ah"));
        QCOMPARE(normalizeBoardText("A"), QString());
        QCOMPARE(normalizeBoardText("Ah\tKs\nQd"), QString("AhKsQd"));
        // Hands as the engine's range reader reads them.
        for (const char* held : {"AK", "ak", "A K", " 100% ", "50%", "AhQh,AhJh", "AsKs:0.5"}) {
            QVERIFY2(rangeHasAnyHand(held), held);
        }
        // One bad token empties the whole range: "AA, ZZ" holds no hand even though AA is sound.
        for (const char* none : {"0%", "   ", "AA:0", "KA", "150%", "AA, ZZ"}) {
            QVERIFY2(!rangeHasAnyHand(none), none);
        }
        // cfgHasText counts only text that is non-empty once trimmed; a missing key counts as
        // none.
        QVERIFY(cfgHasText({{"k", " x "}}, "k"));
        QVERIFY(!cfgHasText({{"k", "   "}}, "k"));
        QVERIFY(!cfgHasText({}, "k"));
    }

    void nodeLocksIntoTheConfiguration() {
        // The table is keyed by node index, then by hand; each record gives a probability vector,
        // an action index and an action probability, in that order.
        NodeLockTable table;
        table[3]["AA"] = NodeLockRecord{{0.25f, 0.75f}, 5, 0.1};
        table[3]["KK"] = NodeLockRecord{{}, 1, 1.5};
        // A negative action index drops that hand, and a negative node index drops the whole node.
        table[3]["QQ"] = NodeLockRecord{{}, -1, 1.0};  // left out
        table[-1]["AA"] = NodeLockRecord{{}, 0, 1.0};  // left out whole
        const SolveConfig c = buildSolveConfig({}, &table, 4);
        QCOMPARE(c.node_locks.size(), std::size_t(2));
        // The order of node_locks is not pinned, so each lock is matched by its hand.
        for (const SolveNodeLock& lock : c.node_locks) {
            QCOMPARE(lock.node_index, std::uint64_t(3));
            if (lock.hand == "AA") {
                // When a record carries a vector, the lock keeps it, and the test asserts index 0
                // and probability 1.0 whatever the record held.
                QCOMPARE(lock.action_probs, (std::vector<float>{0.25f, 0.75f}));
                QCOMPARE(lock.action_index, 0);
                QCOMPARE(lock.action_prob, 1.0f);
            } else {
                QCOMPARE(lock.hand, std::string("KK"));
                QCOMPARE(lock.action_index, 1);
                QCOMPARE(lock.action_prob, 1.0f);  // clamped
                QVERIFY(lock.action_probs.empty());
            }
        }
    }
};

// The Q_OBJECT class is declared in this .cpp, so the .moc include after the main macro is needed
// for its slots to link.
QTEST_GUILESS_MAIN(SolveConfigMapTest)
#include "solve_config_map_test.moc"
