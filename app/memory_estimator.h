// Memory estimates of solve configurations on one worker thread that only
// ever works on the newest request: a newer one stops the estimate in
// progress, whose answer then never comes. Answers go back through the
// caller's delivery gate.
#pragma once

#include "app/delivery_gate.h"
#include "session/solve_records.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace quendal_app {

// A solve's total bytes, 0 when unknown; `at_least` when the count stopped
// at its limit.
struct MemoryFigure {
    std::uint64_t bytes = 0;
    bool at_least = false;
};

class MemoryEstimator {
public:
    // Runs on the target's thread with the request's generation and its figure.
    using Answer = std::function<void(std::uint64_t generation, MemoryFigure figure)>;
    // Ends early, with any figure, once `stop` is set.
    using Estimate = std::function<MemoryFigure(const SolveConfig&, const std::atomic<bool>& stop)>;

    MemoryEstimator(std::shared_ptr<DeliveryGate> gate, Answer answer, Estimate estimate);
    // Stops the estimate in progress, if any, and the worker.
    ~MemoryEstimator();
    MemoryEstimator(const MemoryEstimator&) = delete;
    MemoryEstimator& operator=(const MemoryEstimator&) = delete;

    // Replaces any request not yet started and stops the one in progress.
    void request(std::uint64_t generation, SolveConfig config);

private:
    void run();

    std::shared_ptr<DeliveryGate> gate_;
    Answer answer_;
    Estimate estimate_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::pair<std::uint64_t, SolveConfig>> pending_;
    bool stop_ = false;
    std::atomic<bool> stopEstimate_{false};  // the estimate in progress is not wanted
    std::thread worker_;
};

}  // namespace quendal_app
