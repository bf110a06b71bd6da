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
// at its limit. A spot whose lines hold too many bets and raises has no
// figure: its count names the street whose sizes give them.
struct MemoryFigure {
    std::uint64_t bytes = 0;
    bool at_least = false;
    std::optional<int> long_line_street;
};

class MemoryEstimator {
public:
    // Runs on the target's thread with the request's generation and its figure.
    using Answer = std::function<void(std::uint64_t generation, MemoryFigure figure)>;
    // Counts up to the limit; ends early, with any figure, once `stop` is set.
    using Estimate = std::function<MemoryFigure(const SolveConfig&, std::uint64_t limitBytes,
                                                const std::atomic<bool>& stop)>;

    MemoryEstimator(std::shared_ptr<DeliveryGate> gate, Answer answer, Estimate estimate);
    // Stops the estimate in progress, if any, and the worker.
    ~MemoryEstimator();
    MemoryEstimator(const MemoryEstimator&) = delete;
    MemoryEstimator& operator=(const MemoryEstimator&) = delete;

    // Replaces any request not yet started and stops the one in progress.
    void request(std::uint64_t generation, SolveConfig config, std::uint64_t limitBytes);
    // Drops the request not yet started and stops the one in progress: no
    // answer comes for either.
    void cancel();

private:
    void run();

    std::shared_ptr<DeliveryGate> gate_;
    Answer answer_;
    Estimate estimate_;
    std::mutex mutex_;
    std::condition_variable wake_;
    struct Job {
        std::uint64_t generation = 0;
        SolveConfig config;
        std::uint64_t limit = 0;
    };
    std::optional<Job> pending_;
    bool stop_ = false;
    std::atomic<bool> stopEstimate_{false};  // the estimate in progress is not wanted
    std::thread worker_;
};

}  // namespace quendal_app
