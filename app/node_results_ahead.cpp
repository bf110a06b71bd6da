/*
 * Runs one worker thread that takes nodes from the front of queued_ and files their results in
 * done_, while the GUI thread queues, takes and clears. All of this state is shared under mutex_.
 * changed_ wakes the worker on new work or stop, and wakes callers of take and clear when running_
 * changes. generation_ lets clear discard a result that finishes after it.
 */
#include "app/node_results_ahead.h"

#include "app/node_cache_budget.h"
#include "core/thread_start.h"

#include <algorithm>

namespace quendal_app {

NodeResultsAhead::NodeResultsAhead(Compute compute, std::uint64_t keptBytes)
    : compute_(std::move(compute)), keptBytes_(keptBytes) {
    thread_ = std::thread([this] {
        quendal::on_thread_start();
        run();
    });
}

NodeResultsAhead::~NodeResultsAhead() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        queued_.clear();
    }
    changed_.notify_all();
    thread_.join();
}

void NodeResultsAhead::queue(const std::vector<int>& nodes) {
    {
        const std::lock_guard lock(mutex_);
        // Walking backwards and pushing each node to the front keeps the given order ahead of
        // older entries: queuing {4, 7} onto [9] gives [4, 7, 9].
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            const int node = *it;
            if (node < 0 || node == running_ || done_.count(node) != 0) {
                continue;
            }
            // A node that is already queued moves to the front instead of appearing twice.
            queued_.erase(std::remove(queued_.begin(), queued_.end(), node), queued_.end());
            queued_.push_front(node);
        }
        // Trimming from the back drops the nodes queued longest ago.
        while (queued_.size() > kMaxQueued) {
            queued_.pop_back();
        }
    }
    changed_.notify_all();
}

std::optional<NodeResultsAhead::Result> NodeResultsAhead::take(int node) {
    std::unique_lock lock(mutex_);
    // Waits only while this very node is under way; a node that is merely queued is removed below,
    // and the caller computes it.
    changed_.wait(lock, [&] { return running_ != node; });
    if (const auto it = done_.find(node); it != done_.end()) {
        Result result = std::move(it->second.first);
        dropDone(node);
        return result;
    }
    queued_.erase(std::remove(queued_.begin(), queued_.end(), node), queued_.end());
    return std::nullopt;
}

void NodeResultsAhead::clear() {
    std::unique_lock lock(mutex_);
    // A computation under way keeps the old generation, so run discards its result.
    ++generation_;
    queued_.clear();
    done_.clear();
    doneOrder_.clear();
    doneBytes_ = 0;
    // The computation under way reads the state being dropped (a new solve
    // is about to take its memory): it ends first.
    changed_.wait(lock, [&] { return running_ < 0; });
}

bool NodeResultsAhead::idle() const {
    const std::lock_guard lock(mutex_);
    return queued_.empty() && running_ < 0;
}

bool NodeResultsAhead::holds(int node) const {
    const std::lock_guard lock(mutex_);
    return done_.count(node) != 0;
}

std::uint64_t NodeResultsAhead::bytes() const {
    const std::lock_guard lock(mutex_);
    return doneBytes_;
}

void NodeResultsAhead::dropDone(int node) {
    const auto it = done_.find(node);
    doneBytes_ -= it->second.second;
    done_.erase(it);
    doneOrder_.erase(std::find(doneOrder_.begin(), doneOrder_.end(), node));
}

void NodeResultsAhead::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stop_ || !queued_.empty(); });
        if (stop_) {
            return;
        }
        const int node = queued_.front();
        queued_.pop_front();
        running_ = node;
        // Captured under the lock, so a clear during compute_ shows up as a mismatch afterwards.
        const std::uint64_t generation = generation_;
        lock.unlock();
        Result result;
        std::uint64_t bytes = 0;
        try {
            result = std::make_shared<const NodeStatsAndCombos>(
                compute_(static_cast<std::uint64_t>(node)));
            bytes = approximateBytes(*result);
        } catch (...) {
            result.reset();  // the GUI thread asks again and meets the failure itself
        }
        lock.lock();
        // Reset before notify_all so that take and clear, waiting on running_, can proceed.
        running_ = -1;
        // A result larger than all that may be kept is not kept, and drops nothing.
        if (result && generation == generation_ && bytes <= keptBytes_) {
            done_[node] = {std::move(result), bytes};
            doneOrder_.push_back(node);
            doneBytes_ += bytes;
            // Evicts the oldest results until both limits hold. The newest result stays, because
            // its bytes alone are at most keptBytes_.
            while (!doneOrder_.empty() &&
                   (doneBytes_ > keptBytes_ || doneOrder_.size() > kMaxKept)) {
                dropDone(doneOrder_.front());
            }
        }
        changed_.notify_all();
    }
}

}  // namespace quendal_app
