// Stopping a long piece of the engine's work from outside. The work asks the
// caller's question from time to time, on any of its threads (the question
// must be safe to ask from several threads at once), never per node of an
// inner loop; once the answer is true it ends. A build that ends so throws
// Stopped, and the unwinding frees what it had built.
#pragma once

#include <exception>
#include <functional>

namespace quendal {

// True once the work is to stop; empty: it never is.
using StopRequest = std::function<bool()>;

class Stopped : public std::exception {
public:
    const char* what() const noexcept override { return "Stopped"; }
};

inline bool stop_requested(const StopRequest& stop) {
    return stop && stop();
}

inline void throw_if_stopped(const StopRequest& stop) {
    if (stop_requested(stop)) {
        throw Stopped();
    }
}

}  // namespace quendal
