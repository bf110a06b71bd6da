// Spots the controller benches solve, as the set-up page's maps.
#pragma once

#include <QString>
#include <QVariantMap>

namespace quendal::bench {

// Both seats' bets and raises on every street.
inline void fill_sizes(QVariantMap& cfg, const char* bets, const char* raises) {
    for (const char* seat : {"oop", "ip"}) {
        for (const char* street : {"flop", "turn", "river"}) {
            const QString prefix = QString("%1_%2").arg(seat, street);
            cfg[prefix + "_bet_sizes"] = bets;
            cfg[prefix + "_raise_sizes"] = raises;
        }
    }
}

// The bench's flop spot: Ah 8d 3c, pot 100, stack 100, the wide ranges,
// bets 33% and 75%, raises 50% and 100%.
inline QVariantMap flop_spot_map(int iterations, int threads) {
    QVariantMap cfg{{"board", "Ah8d3c"},
                    {"starting_pot", 100.0},
                    {"effective_stack", 100.0},
                    {"max_iterations", iterations},
                    {"target_exploitability", 0.0},
                    {"thread_count", threads},
                    {"oop_range",
                     "22+, A2+, K2s+, K7o+, Q4s+, Q9o+, J7s+, J9o+, T7s+, T9o, 97s+, 86s+, 75s+, "
                     "64s+, 54s"},
                    {"ip_range",
                     "22+, A2s+, A7o+, K8s+, KTo+, Q9s+, QTo+, J9s+, JTo, T8s+, 97s+, 87s, 76s, "
                     "65s, 54s"}};
    fill_sizes(cfg, "33, 75", "50, 100");
    return cfg;
}

// The tests' tiny flop: Ah 8d 3c, pot and stack 10, a pot bet (all-in) and
// all-in raises, a few hands a seat.
inline QVariantMap tiny_flop_spot_map(int iterations, int threads) {
    QVariantMap cfg{{"board", "Ah8d3c"},
                    {"starting_pot", 10.0},
                    {"effective_stack", 10.0},
                    {"max_iterations", iterations},
                    {"target_exploitability", 0.0},
                    {"thread_count", threads},
                    {"oop_range", "AA, 88, A8s, KQs, 76s"},
                    {"ip_range", "33, AKs, QJs, T9s"}};
    fill_sizes(cfg, "100", "a");
    return cfg;
}

}  // namespace quendal::bench
