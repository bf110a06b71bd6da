// Memory estimates a test can hold back: while held, an estimate waits (at
// most 20 s, or until it is stopped) before it counts as the session does,
// so that a start or a page can be caught while its spot is being counted.
#pragma once

#include "session/solve_session.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace quendal_app::test {

class HeldEstimates {
public:
    void hold() { set(true); }
    void release() { set(false); }

    // For ControllerEnvironment::estimate.
    auto estimate() const {
        return [state = state_](const SolveConfig& config, std::uint64_t limitBytes,
                                const std::atomic<bool>* stop, std::string* error) {
            {
                std::unique_lock lock(state->mutex);
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (state->held && !(stop && stop->load()) &&
                       std::chrono::steady_clock::now() < until) {
                    state->changed.wait_for(lock, std::chrono::milliseconds(5));
                }
            }
            return SolveSession::estimate_solve_memory(config, error, limitBytes, stop);
        };
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false;
    };

    void set(bool held) {
        {
            std::lock_guard lock(state_->mutex);
            state_->held = held;
        }
        state_->changed.notify_all();
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace quendal_app::test
