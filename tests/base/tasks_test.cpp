/*
 * Checks the three ways of running work in the background: a growing pool, a worker that keeps its
 * order, and a parallel loop. Failures are thrown on purpose to see that the remaining work still
 * runs.
 */
#include "base/tasks.h"

#include <condition_variable>
#include <mutex>
#include <numeric>

#include "base/error.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

/// Where each of a number of tasks waits for all the others.
struct Meeting {
    explicit Meeting(int count) : missing{count} {}

    std::mutex mutex;
    std::condition_variable complete;
    int missing;

    // The last to arrive brings missing to 0 and wakes the others; until then each blocks its
    // thread.
    void arrive_and_wait() {
        std::unique_lock lock{mutex};
        if (--missing == 0) complete.notify_all();
        complete.wait(lock, [&] { return missing == 0; });
    }
    bool is_complete() {
        const std::lock_guard lock{mutex};
        return missing == 0;
    }
};

TEST(Tasks, ThePoolGrowsWhileAllItsThreadsWait) {
    constexpr int count = 100;
    // Shared with the tasks, since some may still be waking up when the test returns. A pool with
    // fewer than 100 threads at once would never complete the meeting.
    const auto all_started = std::make_shared<Meeting>(count);
    for (int task = 0; task < count; ++task) spawn([all_started] { all_started->arrive_and_wait(); });
    EXPECT_TRUE(eventually([&] { return all_started->is_complete(); }));
}

TEST(Tasks, ASerialWorkerKeepsItsOrderAndSurvivesAFailure) {
    std::vector<int> seen;
    {
        // The scope ends the worker, which must first finish its queue, as seen is read without a
        // lock afterwards.
        SerialWorker worker;
        worker.post([] { fail("this failure is expected"); });
        for (int number = 0; number < 500; ++number) worker.post([&seen, number] { seen.push_back(number); });
    }
    std::vector<int> expected(500);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(seen, expected);
}

TEST(Tasks, ParallelWorkRunsToTheEndAndThrowsTheFirstError) {
    int ran = 0;
    const auto work = [&](std::size_t index) {
        ++ran;
        if (index >= 2) fail("item {}", index);
    };
    // Items 2, 3 and 4 all fail; only the first error comes out.
    EXPECT_EQ(error_of([&] { parallel_for(5, 1, work); }), "item 2");
    EXPECT_EQ(ran, 5);
}

}  // namespace
}  // namespace qm::test
