#include "app/newest_first_pool.h"

#include "core/thread_start.h"

#include <algorithm>
#include <utility>

namespace quendal_app {

NewestFirstPool::NewestFirstPool(std::size_t threads) {
    try {
        for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) {
            threads_.emplace_back([this] {
                quendal::on_thread_start();
                run();
            });
        }
    } catch (...) {
        // A thread that could not start: those running stop before the
        // error leaves.
        stopAndJoin();
        throw;
    }
}

NewestFirstPool::~NewestFirstPool() {
    stopAndJoin();
}

void NewestFirstPool::stopAndJoin() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        waiting_.clear();
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void NewestFirstPool::queue(int key, std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({key, std::move(task)});
    }
    changed_.notify_one();
}

bool NewestFirstPool::raise(int key) {
    const std::lock_guard lock(mutex_);
    const auto it = std::find_if(waiting_.begin(), waiting_.end(),
                                 [key](const Waiting& w) { return w.key == key; });
    if (it == waiting_.end()) {
        return false;
    }
    std::rotate(it, it + 1, waiting_.end());
    return true;
}

void NewestFirstPool::clear() {
    std::deque<Waiting> dropped;
    {
        const std::lock_guard lock(mutex_);
        dropped.swap(waiting_);
    }
    dropped.clear();  // what the tasks hold goes outside the lock
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return running_ == 0; });
}

void NewestFirstPool::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stop_ || !waiting_.empty(); });
        if (stop_) {
            return;
        }
        std::function<void()> task = std::move(waiting_.back().task);
        waiting_.pop_back();
        ++running_;
        lock.unlock();
        try {
            task();
        } catch (...) {
            // A task that fails ends like one that returns: the thread goes on.
        }
        task = nullptr;  // what it holds goes before the lock is taken again
        lock.lock();
        if (--running_ == 0) {
            changed_.notify_all();
        }
    }
}

}  // namespace quendal_app
