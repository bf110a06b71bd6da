/*
 * Runs memory estimates on one worker thread, started by the first request, that only takes the
 * newest pending job. request() replaces the pending job and raises stopEstimate_, so an estimate
 * under way ends early; run() then drops that figure. Answers reach the caller only through the
 * delivery gate.
 */
#include "app/memory_estimator.h"

#include "core/thread_start.h"

namespace quendal_app {

MemoryEstimator::MemoryEstimator(std::shared_ptr<DeliveryGate> gate, Answer answer,
                                 Estimate estimate)
    : gate_(std::move(gate)), answer_(std::move(answer)), estimate_(std::move(estimate)) {}

MemoryEstimator::~MemoryEstimator() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        pending_.reset();
        // Raising stopEstimate_ as well as stop_ makes an estimate under way end early, so the
        // join does not wait for a full count.
        stopEstimate_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void MemoryEstimator::request(std::uint64_t generation, SolveConfig config,
                              std::uint64_t limitBytes) {
    {
        std::lock_guard lock(mutex_);
        pending_.emplace(Job{generation, std::move(config), limitBytes});
        stopEstimate_ = true;
        if (!worker_.joinable()) {
            try {
                worker_ = std::thread([this] { run(); });
            } catch (const std::exception&) {
                // No worker: the figure stays unknown.
                pending_.reset();
                // Without a thread, the request is answered at once with an empty figure, whose 0
                // bytes mean unknown.
                gate_->post([answer = answer_, generation] { answer(generation, {}); });
                return;
            }
        }
    }
    wake_.notify_one();
}

void MemoryEstimator::cancel() {
    std::lock_guard lock(mutex_);
    pending_.reset();
    stopEstimate_ = true;
}

void MemoryEstimator::run() {
    quendal::on_thread_start();
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
            if (stop_) {
                return;
            }
            job = std::move(*pending_);
            pending_.reset();
            // Cleared under the lock, after the job is taken, so a request made later raises it
            // again and this figure is dropped below.
            stopEstimate_ = false;
        }
        MemoryFigure figure;
        try {
            figure = estimate_(job.config, job.limit, stopEstimate_);
        } catch (const std::exception&) {
            figure = {};
        }
        if (stopEstimate_) {
            continue;  // a newer request, or the end, is waiting
        }
        gate_->post([answer = answer_, generation = job.generation, figure] {
            answer(generation, figure);
        });
    }
}

}  // namespace quendal_app
