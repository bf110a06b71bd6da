// Solve configuration maps as QML builds them, for the controller tests.
#pragma once

#include <QVariantMap>
#include <utility>

namespace quendal_app::test {

// Every sizing key of both seats on every street.
inline void fillSizing(QVariantMap& cfg, const QString& bets, const QString& raises) {
    for (const char* seat : {"oop", "ip"}) {
        for (const char* street : {"flop", "turn", "river"}) {
            const QString prefix = QString("%1_%2").arg(seat, street);
            cfg[prefix + "_bet_sizes"] = bets;
            cfg[prefix + "_raise_sizes"] = raises;
        }
    }
}

// A small river spot: pot 10, stack 20 chips.
inline QVariantMap riverMap(int iterations = 60) {
    QVariantMap cfg{{"board", "Ks Qd 7h 4c 2s"},
                    {"starting_pot", 10.0},
                    {"effective_stack", 20.0},
                    {"starting_street", "river"},
                    {"max_iterations", iterations},
                    {"target_exploitability", 0.0},
                    {"thread_count", 2},
                    {"oop_range", "AA, KK, QQ, 77, 44, AK, KQ, QJs, JTs, T9s, 65s"},
                    {"ip_range", "KK, QQ, JJ, TT, AK, AQ, KJ, QJ, JT, 98s, A5s"}};
    fillSizing(cfg, "50, 100", "a");
    return cfg;
}

// A river spot whose lines hold up to 200 bets and raises: judged on the
// quick budget, the bound refuses it; the full budget takes it.
inline QVariantMap fullBudgetRiverMap() {
    QVariantMap cfg = riverMap();
    cfg["starting_pot"] = 100.0;
    cfg["effective_stack"] = 200.0;
    fillSizing(cfg, "1c", "1e, 1.1x, 1.05x");
    return cfg;
}

// A turn spot whose longest line holds 52 bets and raises, which the quick
// budget leaves to the bound: the bound alone would say the river's sizes
// give more than 200. Far more than any machine's memory.
inline QVariantMap boundedTurnMap() {
    QVariantMap cfg = riverMap();
    cfg["board"] = "Ks4c5d9s";
    cfg["starting_street"] = "turn";
    cfg["effective_stack"] = 248.03;
    fillSizing(cfg, "a", "a");
    cfg["oop_turn_raise_sizes"] = "1.1x";
    cfg["ip_turn_bet_sizes"] = "150c";
    cfg["ip_turn_raise_sizes"] = "1000c,50c,1.1x,1.3x";
    cfg["oop_river_bet_sizes"] = "0.01%";
    cfg["oop_river_raise_sizes"] = "%50e";
    cfg["ip_river_raise_sizes"] = "20c";
    return cfg;
}

// A turn spot of many small sizes of every kind: the quick budget leaves
// its lines to the bound, and the full judgement refuses them for the river.
inline QVariantMap manySizesTurnMap() {
    QVariantMap cfg = riverMap();
    cfg["board"] = "Td9d8dQd";
    cfg["starting_street"] = "turn";
    cfg["starting_pot"] = 19.32;
    cfg["effective_stack"] = 236.22;
    const std::pair<const char*, const char*> sizes[] = {
        {"oop_turn_bet_sizes", "4e, 0.001, 0%, %1e, 20c, 5e"},
        {"oop_turn_raise_sizes", "25,5e, 4x, 3%20e"},
        {"ip_turn_bet_sizes", "66,25,0.1, 5"},
        {"ip_turn_raise_sizes", "0.01%, 1.01x,66,300c,%2e"},
        {"oop_river_bet_sizes", "0.01%, 5000c, %1e, 0"},
        {"oop_river_raise_sizes", "75,%2e, 200c, 1.05x,2.5x, 0"},
        {"ip_river_bet_sizes", "10, 2c, 5e"},
        {"ip_river_raise_sizes", "2e, 1, 2.5x,2.5x, 100"}};
    for (const auto& [key, text] : sizes) {
        cfg[key] = text;
    }
    for (const char* key : {"oop_turn_add_all_in", "oop_river_add_all_in", "oop_river_dont_donk",
                            "ip_river_add_all_in", "ip_add_all_in_jam_threshold_enabled"}) {
        cfg[key] = true;
    }
    cfg["ip_add_all_in_jam_threshold_pct"] = 0.0;
    return cfg;
}

// A turn spot that runs long enough to be caught mid-solve.
inline QVariantMap turnMap(int iterations) {
    QVariantMap cfg{{"board", "KsQd7h4c"},
                    {"starting_pot", 10.0},
                    {"effective_stack", 15.0},
                    {"starting_street", "turn"},
                    {"max_iterations", iterations},
                    {"target_exploitability", 0.0},
                    {"thread_count", 2},
                    {"oop_range", "AA, KK, 77, AK, KQ, QJs, JTs, 65s"},
                    {"ip_range", "QQ, JJ, AQ, KJ, T9s, 98s, A5s"}};
    fillSizing(cfg, "75", "a");
    return cfg;
}

// A wide turn: thousands of decision nodes whose answers are large, so
// that the node caches fill their budget after a few hundred of them.
inline QVariantMap wideTurnMap() {
    QVariantMap cfg = turnMap(3);
    cfg["effective_stack"] = 100.0;
    cfg["oop_range"] = "22+, A2+, K2+, Q2+";
    cfg["ip_range"] = "22+, A2+, K2+, Q2+";
    fillSizing(cfg, "33, 75", "a");
    return cfg;
}

// The tests' tiny flop: a pot bet is all-in.
inline QVariantMap tinyFlopMap() {
    QVariantMap cfg{{"board", "Ah8d3c"},
                    {"starting_pot", 10.0},
                    {"effective_stack", 10.0},
                    {"max_iterations", 20},
                    {"target_exploitability", 0.0},
                    {"thread_count", 2},
                    {"oop_range", "AA, 88, A8s, KQs, 76s"},
                    {"ip_range", "33, AKs, QJs, T9s"}};
    fillSizing(cfg, "100", "a");
    return cfg;
}

}  // namespace quendal_app::test
