// Where the controller's machine figures, dates and memory counts come
// from: the real machine, clock and session by default, fixed ones in tests
// (and a node query of their own, one that fails, say).
#pragma once

#include "app/platform_info.h"
#include "session/solve_records.h"

#include <QDateTime>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quendal_app {

class SolveSession;

struct ControllerEnvironment {
    // Physical memory, or nothing when it cannot be read.
    std::function<std::optional<PhysicalMemory>()> memory = physical_memory;
    // Processors the process may use; 0 when unknown.
    std::function<int()> processors = processor_count;
    // The local date and time.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // The memory a solve of the configuration takes, counted up to the limit
    // (or until `stop` is set); nothing for an unusable configuration, with
    // the reason in `error` (may be null). Empty: the session counts it.
    std::function<std::optional<SolveMemoryEstimate>(
        const SolveConfig& config, std::uint64_t limitBytes, const std::atomic<bool>* stop,
        std::string* error)>
        estimate;
    // A node's hand distributions, asked on a background thread; when empty,
    // the session's own query answers.
    std::function<HandDistributionsResult(const SolveSession&, std::uint64_t node)>
        handDistributions;
    // Runs a solve's worker on a thread of its own; when empty, a detached
    // thread each (the session's own).
    std::function<void(std::function<void()> worker)> solveWorkers;
};

}  // namespace quendal_app
