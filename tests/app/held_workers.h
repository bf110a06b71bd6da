// Solve workers a test can hold back: while held, a worker waits (at most
// 20 s) before it begins, so that a solve started meanwhile runs for the
// controller while its worker has done nothing yet.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace quendal_app::test {

class HeldWorkers {
public:
    void hold() { set(true); }
    void release() { set(false); }

    // For ControllerEnvironment::solveWorkers.
    auto launcher() const {
        return [state = state_](std::function<void()> worker) {
            std::thread([state, worker = std::move(worker)] {
                {
                    std::unique_lock lock(state->mutex);
                    state->changed.wait_for(lock, std::chrono::seconds(20),
                                            [&] { return !state->held; });
                }
                worker();
            }).detach();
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
            const std::lock_guard lock(state_->mutex);
            state_->held = held;
        }
        state_->changed.notify_all();
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace quendal_app::test
