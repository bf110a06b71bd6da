#include "app/task_thread.h"

#include "core/thread_start.h"

#include <utility>

namespace quendal_app {

TaskThread::TaskThread() {
    thread_ = std::thread([this] {
        quendal::on_thread_start();
        run();
    });
}

TaskThread::~TaskThread() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        queued_.clear();
    }
    changed_.notify_all();
    thread_.join();
}

void TaskThread::queue(std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back(std::move(task));
    }
    changed_.notify_all();
}

void TaskThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stop_ || !queued_.empty(); });
        if (stop_) {
            return;
        }
        std::function<void()> task = std::move(queued_.front());
        queued_.pop_front();
        lock.unlock();
        try {
            task();
        } catch (...) {
            // A task that fails ends like one that returns: the thread goes on.
        }
        task = nullptr;  // what it holds goes before the lock is taken again
        lock.lock();
    }
}

}  // namespace quendal_app
