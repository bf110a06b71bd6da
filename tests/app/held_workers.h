// Solve workers a test can hold back: while held, a worker waits (at most
// 20 s) before it begins, so that a solve started meanwhile runs for the
// controller while its worker has done nothing yet.
#pragma once

#include "hold_back.h"

#include <functional>
#include <thread>
#include <utility>

namespace quendal_app::test {

class HeldWorkers : public HoldBack {
public:
    // Held by `latch` (copies share it), or by a latch of its own.
    explicit HeldWorkers(HoldBack latch = {}) : HoldBack(std::move(latch)) {}

    // For ControllerEnvironment::solveWorkers.
    auto launcher() const {
        return [latch = HoldBack(*this)](std::function<void()> worker) {
            std::thread([latch, worker = std::move(worker)] {
                latch.wait();
                worker();
            }).detach();
        };
    }
};

}  // namespace quendal_app::test
