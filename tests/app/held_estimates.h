// Memory estimates a test can hold back: while held, an estimate waits (at
// most 20 s, or until it is stopped) before it counts as the session does,
// so that a start or a page can be caught while its spot is being counted.
#pragma once

#include "hold_back.h"
#include "session/solve_session.h"

#include <utility>

namespace quendal_app::test {

class HeldEstimates : public HoldBack {
public:
    // Held by `latch` (copies share it), or by a latch of its own.
    explicit HeldEstimates(HoldBack latch = {}) : HoldBack(std::move(latch)) {}

    // For ControllerEnvironment::estimate.
    auto estimate() const {
        return [latch = HoldBack(*this)](const SolveConfig& config, std::uint64_t limitBytes,
                                         const std::atomic<bool>* stop, std::string* error) {
            latch.wait(stop);
            return SolveSession::estimate_solve_memory(config, error, limitBytes, stop);
        };
    }
};

}  // namespace quendal_app::test
