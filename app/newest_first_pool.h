// A few background threads that run the tasks queued to them, the newest
// first: what the user asked last does not wait behind what they asked
// before, and a task nobody needs any more can be taken back before it
// starts. Each task carries a key (a node, say) under which it can be
// raised ahead of the others again or is dropped.
//
// The queue is a standard one under a standard lock, so a task is seen to
// start after everything its caller did before queueing it (Qt's thread
// pool orders that with locks inside its own library, which
// ThreadSanitizer does not see).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quendal_app {

class NewestFirstPool {
public:
    explicit NewestFirstPool(std::size_t threads);
    // Drops the tasks not started and waits for those under way.
    ~NewestFirstPool();
    NewestFirstPool(const NewestFirstPool&) = delete;
    NewestFirstPool& operator=(const NewestFirstPool&) = delete;

    // Queues `task` ahead of every task waiting. A task that throws ends
    // like one that returns.
    void queue(int key, std::function<void()> task);
    // Moves the waiting task of `key` ahead of the others; false when none
    // waits (it has started, or was never queued).
    bool raise(int key);
    // Drops every task that has not started and returns once those under
    // way have ended (they may read what the caller is about to free).
    void clear();

private:
    struct Waiting {
        int key;
        std::function<void()> task;
    };
    void run();
    void stopAndJoin();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Waiting> waiting_;  // the newest at the back
    std::size_t running_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace quendal_app
