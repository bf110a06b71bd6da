// Where the controller's machine figures, dates and memory counts come
// from: the real machine, clock and session by default, fixed ones in tests.
#pragma once

#include "app/platform_info.h"
#include "session/solve_records.h"

#include <QDateTime>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

namespace quendal_app {

struct ControllerEnvironment {
    // Physical memory, or nothing when it cannot be read.
    std::function<std::optional<PhysicalMemory>()> memory = physical_memory;
    // Processors the process may use; 0 when unknown.
    std::function<int()> processors = processor_count;
    // The local date and time.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // The memory a solve of the configuration takes, counted up to the limit
    // (or until `stop` is set); nothing for an unusable configuration. Empty:
    // the session counts it.
    std::function<std::optional<SolveMemoryEstimate>(
        const SolveConfig& config, std::uint64_t limitBytes, const std::atomic<bool>* stop)>
        estimate;
};

}  // namespace quendal_app
