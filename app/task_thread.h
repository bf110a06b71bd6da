// One background thread that runs the tasks queued to it, one at a time, in
// the order they were queued. The queue is a standard one under a standard
// lock, so a task is seen to start after everything its caller did before
// queueing it (Qt's thread pool orders that with locks inside its own
// library, which ThreadSanitizer does not see).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace quendal_app {

class TaskThread {
public:
    TaskThread();
    // Drops the tasks not started and waits for the one under way.
    ~TaskThread();
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    void queue(std::function<void()> task);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queued_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace quendal_app
