// What the controller's solve tests share: a machine whose memory figures
// the test sets, a spot far beyond any machine, and a count of the answers
// other threads queued to the controller.
#pragma once

#include "app/app_controller.h"
#include "solve_maps.h"

#include <QEvent>
#include <QObject>
#include <cstdint>
#include <mutex>
#include <optional>

namespace quendal_app::test {

constexpr std::uint64_t kGiB = 1ull << 30;

struct FakeMachine {
    std::optional<PhysicalMemory> memory = PhysicalMemory{16 * kGiB, 12 * kGiB};
    ControllerEnvironment environment() {
        ControllerEnvironment env;
        env.memory = [this] { return memory; };
        env.processors = [] { return 4; };
        return env;
    }
};

// Wide ranges and three sizes on every street: some 180 GiB to solve.
inline QVariantMap hugeFlopMap() {
    const QString everything = "22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32";
    QVariantMap cfg{{"board", "Ah8d3c"},       {"starting_pot", 10.0},   {"effective_stack", 100.0},
                    {"oop_range", everything}, {"ip_range", everything}, {"thread_count", 2}};
    fillSizing(cfg, "25, 50, 100", "60");
    for (const char* prefix :
         {"oop_flop", "oop_turn", "oop_river", "ip_flop", "ip_turn", "ip_river"}) {
        cfg[QString("%1_add_all_in").arg(prefix)] = true;
    }
    return cfg;
}

// Counts the calls queued to an object from other threads (the estimator's
// and the solve's answers) once each has been handled.
class QueuedCallCount : public QObject {
public:
    explicit QueuedCallCount(QObject* target) { target->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The event was made on the posting thread.
        { const std::lock_guard handedOver(DeliveryGate::handOff()); }
        if (event->type() == QEvent::MetaCall) {
            ++count_;
        }
        return false;
    }

private:
    int count_ = 0;
};

}  // namespace quendal_app::test
