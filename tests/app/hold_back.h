// Work a test can hold back: while held, the work waits before it begins (at
// most 20 s, or until its own stop is set), so that the test can catch the
// program while that work is still to come. Copies share one latch.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace quendal_app::test {

class HoldBack {
public:
    void hold() { set(true); }
    void release() { set(false); }

    // Returns once released, `stop` is set or 20 s have passed.
    void wait(const std::atomic<bool>* stop = nullptr) const {
        std::unique_lock lock(state_->mutex);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (state_->held && !(stop && stop->load()) &&
               std::chrono::steady_clock::now() < until) {
            state_->changed.wait_for(lock, std::chrono::milliseconds(5));
        }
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
