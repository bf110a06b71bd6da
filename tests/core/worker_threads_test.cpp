#include "core/worker_threads.h"

#include <new>

#include <gtest/gtest.h>

namespace quendal {
namespace {

// A call that throws ends the work, and its failure reaches the caller
// (an open whose memory runs out on a reading thread fails, never goes on
// with what was not read), whether the work runs on the caller alone or
// beside it.
class WorkerThreadsFailure : public ::testing::TestWithParam<int> {};

TEST_P(WorkerThreadsFailure, ReachesTheCaller) {
    EXPECT_THROW(for_each_on_threads(GetParam(), 64,
                                     [](std::size_t i) {
                                         if (i == 5) {
                                             throw std::bad_alloc();
                                         }
                                     }),
                 std::bad_alloc);
}

INSTANTIATE_TEST_SUITE_P(Threads, WorkerThreadsFailure, ::testing::Values(1, 4));

}  // namespace
}  // namespace quendal
