#include "session/solve_session.h"

#include "core/card.h"
#include "core/thread_start.h"
#include "session/memory_estimate.h"
#include "session/node_lock_expansion.h"
#include "session/result_snapshot.h"
#include "session/sizing_text.h"
#include "session/spot_inputs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace quendal_app {

// Counts the workers of a session. Shared with every worker, so that a worker
// can report its end after its last touch of the session itself.
struct SolveSession::WorkerGate {
    std::mutex mutex;
    std::condition_variable idle;
    int active = 0;

    void enter() {
        std::lock_guard lock(mutex);
        ++active;
    }
    void leave() {
        {
            std::lock_guard lock(mutex);
            --active;
        }
        idle.notify_all();
    }
};

struct SolveSession::Closure {
    SolveSession* session = nullptr;
    SolveConfig config;
    ProgressCallback on_progress;
    std::shared_ptr<WorkerGate> gate;
    std::uint64_t generation = 0;  // the session's generation at the start
};

namespace {

// A final report takes the snapshot over.
void report(const SolveSession::ProgressCallback& callback, double progress, std::string status,
            SolveResultSnapshot* snapshot = nullptr) {
    if (!callback) {
        return;
    }
    SolveProgress p;
    p.progress = progress;
    p.status = std::move(status);
    if (snapshot != nullptr) {
        p.result = std::move(*snapshot);
    }
    callback(p);
}

// Turns the snapshot into that of a cancelled solve (board, pot and stack
// only) and returns the final status; empty when that could not be allocated.
std::string cancelled_status(SolveResultSnapshot& snapshot, const SolveConfig& config) noexcept {
    try {
        snapshot = SolveResultSnapshot{};
        snapshot.board = config.board;
        snapshot.starting_pot = config.starting_pot;
        snapshot.effective_stack = config.effective_stack;
        snapshot.error = "Cancelled";
        return "Cancelled";
    } catch (...) {
        return std::string();
    }
}

// Turns the snapshot into a failed one (keeping board, pot and stack) and
// returns the final status; empty when not even that could be allocated.
std::string failed_status(SolveResultSnapshot& snapshot, const char* what) noexcept {
    SolveResultSnapshot failed;
    failed.starting_pot = snapshot.starting_pot;
    failed.effective_stack = snapshot.effective_stack;
    failed.board = std::move(snapshot.board);
    snapshot = std::move(failed);
    try {
        snapshot.error = what != nullptr ? what : "Unknown error";
        return "Error: " + snapshot.error;
    } catch (...) {
        return std::string();
    }
}

}  // namespace

std::string iteration_status_text(std::uint32_t iteration, float exploitability) {
    return "Iter " + std::to_string(iteration) + " | exploitability\u2248" +
           fixed_text(static_cast<double>(exploitability), 4);
}

std::string fixed_text(double value, int decimals) {
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ec == std::errc() ? result.ptr : buffer.data());
    if (text.size() > 1 && text.front() == '-' &&
        text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

double iteration_fraction(std::uint32_t iteration, std::uint32_t max_iterations) {
    if (max_iterations == 0) {
        return 0.0;
    }
    const double fraction = static_cast<double>(iteration) / static_cast<double>(max_iterations);
    if (std::isnan(fraction)) {
        return 0.0;
    }
    return std::clamp(fraction, 0.0, 0.999);
}

SolveSession::SolveSession() : SolveSession(WorkerLauncher{}) {}

SolveSession::SolveSession(WorkerLauncher launcher)
    : launcher_(launcher ? std::move(launcher)
                         : [](std::function<void()> body) {
                               std::thread([body = std::move(body)] {
                                   quendal::on_thread_start();
                                   body();
                               }).detach();
                           }),
      gate_(std::make_shared<WorkerGate>()) {}

SolveSession::~SolveSession() {
    cancel();
    wait_until_idle();
    std::lock_guard lock(mutex_);
    solver_.reset();
    game_.reset();
    tables_.reset();
}

bool SolveSession::claim() {
    while (running_.exchange(true)) {
        // A solve whose final report is out has nothing left to do but let
        // go; a consumer that starts again on that report must not be refused.
        // From inside the final report itself there is no waiting for it.
        if (!final_report_out_.load() || worker_thread_.load() == std::this_thread::get_id()) {
            return false;
        }
        wait_until_idle();
    }
    final_report_out_.store(false);
    return true;
}

bool SolveSession::start(SolveConfig config, ProgressCallback on_progress) {
    if (!claim()) {
        return false;
    }
    cancel_requested_.store(false);
    reset();
    auto closure = std::make_shared<Closure>();
    closure->session = this;
    closure->config = std::move(config);
    closure->on_progress = std::move(on_progress);
    closure->gate = gate_;
    {
        std::lock_guard lock(mutex_);
        closure->generation = generation_;
    }
    gate_->enter();
    try {
        launcher_([closure] {
            std::shared_ptr<WorkerGate> gate = closure->gate;
            closure->session->run_worker(*closure);
            gate->leave();
        });
    } catch (const std::exception& e) {
        // No worker: this call ends the solve with its one final report.
        SolveResultSnapshot snapshot;
        snapshot.board = closure->config.board;
        snapshot.error = e.what();
        try {
            report(closure->on_progress, 0.0, "Error: " + snapshot.error, &snapshot);
        } catch (...) {
            // The consumer could not take the report; the solve has ended all the same.
        }
        running_.store(false);
        gate_->leave();
    }
    return true;
}

bool SolveSession::cancel() {
    const bool before = cancel_requested_.exchange(true);
    std::lock_guard lock(mutex_);
    if (working_) {
        working_->stop_queries();  // nothing it reads from now on is kept
    }
    return before;
}

void SolveSession::reset() {
    std::lock_guard lock(mutex_);
    ++generation_;
    if (solver_) {
        solver_->stop_queries();  // what they answer now nobody reads
    }
    game_.reset();
    solver_.reset();
    tables_.reset();
}

void SolveSession::wait_until_idle() {
    std::unique_lock lock(gate_->mutex);
    gate_->idle.wait(lock, [this] { return gate_->active == 0; });
}

SolveSession::SolvedState SolveSession::solved_state() const {
    std::lock_guard lock(mutex_);
    if (!game_ || !solver_) {
        return {};
    }
    return {game_, solver_, tables_};
}

void SolveSession::deliver_final(const Closure& closure, double progress, std::string status,
                                 SolveResultSnapshot& snapshot) noexcept {
    final_report_out_.store(true);
    std::string failure;
    SolveResultSnapshot failed;
    try {
        failed.board = snapshot.board;
        failed.starting_pot = snapshot.starting_pot;
        failed.effective_stack = snapshot.effective_stack;
        report(closure.on_progress, progress, std::move(status), &snapshot);
        return;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "Unknown error";
    }
    // The final report could not be handed over (the consumer ran out of
    // memory taking it, say): the solve ends as an error and keeps nothing.
    try {
        {
            std::lock_guard lock(mutex_);
            if (generation_ == closure.generation) {
                game_.reset();
                solver_.reset();
                tables_.reset();
            }
        }
        failed.error = failure;
        report(closure.on_progress, 0.0, "Error: " + failure, &failed);
    } catch (...) {
        // Nothing more can be said; the solve has ended all the same.
    }
}

void SolveSession::run_worker(Closure& closure) noexcept {
    worker_thread_.store(std::this_thread::get_id());
    const SolveConfig& config = closure.config;
    const ProgressCallback& callback = closure.on_progress;
    SolveResultSnapshot snapshot;
    double final_progress = 0.0;
    std::string final_status;
    try {
        snapshot.board = config.board;
        const quendal::Board board = parse_board_text(config.board);
        const quendal::PerSeat<quendal::RangeWeights> ranges = {parse_range_text(config.oop_range),
                                                                parse_range_text(config.ip_range)};
        snapshot.starting_pot = config.starting_pot;
        snapshot.effective_stack = config.effective_stack;
        const quendal::TreeConfig tree = solve_tree_config(config);
        // Every step of the start-up asks this as it goes: a cancel ends the
        // solve at once, whatever step it comes in.
        const quendal::StopRequest stop = [this] { return cancel_requested_.load(); };
        report(callback, 0.0, "Init: building game object...");

        auto game =
            std::make_shared<quendal::Game>(tree, quendal::CardContext(board, ranges, stop), stop);
        if (!config.node_locks.empty()) {
            apply_solve_node_locks(*game, config.node_locks);
            // The game holds them now; the records go before the solver's
            // arrays are made.
            std::vector<SolveNodeLock>().swap(closure.config.node_locks);
        }
        quendal::DiscountedCfr::Options options;
        options.max_iterations = config.max_iterations;
        options.target_exploitability = config.target_exploitability;
        options.compact_storage = config.compact_storage;
        options.threads = static_cast<std::size_t>(config.thread_count);
        options.exploitability_interval = 50;
        options.verbose = false;
        if (callback) {
            const std::uint32_t max_iterations = config.max_iterations;
            options.progress = [&callback, max_iterations](std::uint32_t iteration,
                                                           float exploitability, double) {
                report(callback, iteration_fraction(iteration, max_iterations),
                       iteration_status_text(iteration, exploitability));
            };
        }
        options.should_stop = stop;
        report(callback, 0.0, "Init: building game tree structures...");

        auto solver = std::make_shared<quendal::DiscountedCfr>(std::move(options));
        {
            // From here a cancel also ends the solver's reads (its
            // measurements and the results below) at their next card.
            std::lock_guard lock(mutex_);
            working_ = solver;
        }
        if (cancel_requested_.load()) {
            solver->stop_queries();
        }
        report(callback, 0.0, "Init: starting solver...");
        solver->run(*game);

        bool stored = false;
        if (!cancel_requested_.load()) {
            // The last step asks the stop at every step, as the start-up
            // does, and so do its walks over the tree.
            const double fraction = iteration_fraction(solver->iterations(), config.max_iterations);
            report(callback, fraction, "Finalizing: computing results...");
            quendal::throw_if_stopped(stop);
            snapshot.iterations = solver->iterations();
            snapshot.exploitability = solver->exploitability();
            const std::array<float, 2> ev = solver->current_ev(*game);
            quendal::throw_if_stopped(stop);  // its values may have been cut short
            snapshot.ev_oop = ev[0];
            snapshot.ev_ip = ev[1];
            fill_root_actions(snapshot, *game, *solver, config.starting_pot);
            report(callback, fraction, "Finalizing: building result snapshot...");
            quendal::throw_if_stopped(stop);
            auto parents = std::make_unique<NodeParents>(*game);
            fill_node_records(snapshot, *game, *solver, *parents, config.starting_pot, stop);
            // A cancel, a reset or a new start while finalising ends this
            // solve: its result is stored only into its own generation.
            std::lock_guard lock(mutex_);
            if (!cancel_requested_.load() && generation_ == closure.generation) {
                game_ = game;
                solver_ = solver;
                tables_ = std::make_shared<SolveTables>(std::move(parents));
                stored = true;
            }
            working_.reset();  // a stored solver's reads are the queries'
        }
        if (stored) {
            snapshot.ok = true;
            final_progress = 1.0;
            final_status = "Done";
        } else {
            solver.reset();
            game.reset();
            final_status = cancelled_status(snapshot, config);
        }
    } catch (const quendal::Stopped&) {
        // Cancelled during the start-up or the last step: what it had built
        // went with the unwinding.
        final_status = cancelled_status(snapshot, config);
    } catch (const std::exception& e) {
        final_status = failed_status(snapshot, e.what());
    } catch (...) {
        final_status = failed_status(snapshot, nullptr);
    }
    {
        // What the solve built is gone before its end is reported.
        std::shared_ptr<quendal::DiscountedCfr> last;
        {
            std::lock_guard lock(mutex_);
            last = std::move(working_);
        }
    }
    if (final_status.empty()) {
        // Not even the failure could be described.
        try {
            snapshot.error = "Out of memory";
            final_status = "Error: Out of memory";
        } catch (...) {
        }
    }
    deliver_final(closure, final_progress, std::move(final_status), snapshot);
    running_.store(false);
}

std::optional<SolveMemoryEstimate> SolveSession::estimate_solve_memory(
    const SolveConfig& config, std::string* error, std::uint64_t limit_bytes,
    const std::atomic<bool>* stop) {
    try {
        const quendal::Board board = parse_board_text(config.board);
        const quendal::PerSeat<quendal::RangeWeights> ranges = {parse_range_text(config.oop_range),
                                                                parse_range_text(config.ip_range)};
        quendal::TreeConfig tree = tree_config_without_sizing(config);
        build_street_sizing_for_estimate(tree.flop, config.oop_sizing[0], config.ip_sizing[0]);
        build_street_sizing_for_estimate(tree.turn, config.oop_sizing[1], config.ip_sizing[1]);
        build_street_sizing_for_estimate(tree.river, config.oop_sizing[2], config.ip_sizing[2]);
        return count_solve_memory(quendal::CardContext::size_of(board, ranges), tree,
                                  config.compact_storage, limit_bytes, stop);
    } catch (const std::exception& e) {
        if (error != nullptr) {
            *error = e.what();
        }
        return std::nullopt;
    }
}

}  // namespace quendal_app
