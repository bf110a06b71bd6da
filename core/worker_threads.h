// Work shared out over a few threads for the length of one call, with no
// pool: a count, or a large file read or written, on the calling thread uses
// the machine's cores.
#pragma once

#include "core/thread_start.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace quendal {

// Calls `work(i)` once for every i in [0, count), on up to `threads`
// threads (the calling one among them), taking the i in rising order; and
// returns when all calls have. A `work(i, worker)` is also told which of the
// threads, from 0, makes the call. A call that throws ends the work: no
// further call starts, and once those running have returned, the first
// exception is thrown again on the calling thread. Threads the system does
// not give leave the work to those it gave.
template <class Work>
void for_each_on_threads(int threads, std::size_t count, const Work& work) {
    std::atomic<std::size_t> next{0};
    std::mutex failure_lock;
    std::exception_ptr failure;
    const auto run = [&](int worker) {
        try {
            for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
                if constexpr (std::is_invocable_v<const Work&, std::size_t, int>) {
                    work(i, worker);
                } else {
                    work(i);
                }
            }
        } catch (...) {
            next.store(count);
            const std::lock_guard<std::mutex> lock(failure_lock);
            if (!failure) {
                failure = std::current_exception();
            }
        }
    };
    const std::size_t helpers =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count) - 1;
    std::vector<std::thread> pool;
    try {
        pool.reserve(helpers);
        for (std::size_t i = 0; i < helpers; ++i) {
            pool.emplace_back([&run, worker = static_cast<int>(i) + 1] {
                on_thread_start();
                run(worker);
            });
        }
    } catch (...) {
        // Fewer threads than asked: those started and this one share the work.
    }
    run(0);
    for (std::thread& thread : pool) {
        thread.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace quendal
