#include "base/stop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "base/tasks.h"
#include "support/watchdog.h"

namespace qm::test {
namespace {

/// The flag that a stop's callback raises, and its waiter.
struct Event {
    std::mutex mutex;
    std::condition_variable raised_;
    bool raised = false;

    void raise() {
        {
            const std::lock_guard lock{mutex};
            raised = true;
        }
        raised_.notify_all();
    }
    void wait() {
        std::unique_lock lock{mutex};
        raised_.wait(lock, [&] { return raised; });
    }
};

TEST(Stops, ACallbackRunsOnceAtTheStopAndNeverAfterItsEnd) {
    StopSource source;
    int ran = 0;
    {
        const StopCallback gone{source.get_token(), [&] { ran += 100; }};
    }
    {
        const StopCallback callback{source.get_token(), [&] { ++ran; }};
        const StopCallback unstoppable{StopToken{}, [&] { ran += 100; }};
        EXPECT_EQ(ran, 0);
        EXPECT_TRUE(source.request_stop());
        EXPECT_FALSE(source.request_stop());
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(source.get_token().stop_requested());
        EXPECT_FALSE(StopToken{}.stop_requested());
    }
    const StopCallback late{source.get_token(), [&] { ++ran; }};
    EXPECT_EQ(ran, 2);
}

TEST(Stops, AConditionEndsItsWaitWhenReadyAtTheStopOrAtItsDeadline) {
    std::mutex mutex;
    StoppableCondition changed;
    bool ready = false;
    StopSource stop;

    std::unique_lock lock{mutex};
    EXPECT_FALSE(changed.wait_for(lock, stop.get_token(), 20ms, [&] { return ready; }));

    auto readying = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(20ms);
        const std::lock_guard held{mutex};
        ready = true;
        changed.notify_one();
    });
    EXPECT_TRUE(changed.wait(lock, stop.get_token(), [&] { return ready; }));
    readying.get();

    ready = false;
    auto stopping = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(20ms);
        stop.request_stop();
    });
    EXPECT_FALSE(changed.wait(lock, stop.get_token(), [&] { return ready; }));
    stopping.get();
    EXPECT_TRUE(lock.owns_lock());
}

TEST(Stops, AThreadIsStoppedAndJoinedAtItsEnd) {
    std::atomic<bool> stopped = false;
    {
        const StoppableThread thread{[&](const StopToken& stop) {
            while (sleep_unless_stopped(1h, stop)) {
            }
            stopped = true;
        }};
    }
    EXPECT_TRUE(stopped);
}

// Each round, a stop ends a wait while the wait is ending: the stop's callback is still running as the waiter
// takes it away. Where a wake is lost at that moment, the waiter waits for good and the watchdog says so.
TEST(Stops, AStopThatMeetsTheEndOfAWaitNeverHoldsItsThread) {
    const std::vector<std::pair<const char*, std::function<void(const StopToken&)>>> waits = {
        {"a callback's end",
         [](const StopToken& stop) {
             Event stopped;
             const StopCallback raise{stop, [&] { stopped.raise(); }};
             stopped.wait();
         }},
        {"a condition",
         [](const StopToken& stop) {
             std::mutex mutex;
             StoppableCondition never;
             std::unique_lock lock{mutex};
             never.wait(lock, stop, [] { return false; });
         }},
        {"a sleep", [](const StopToken& stop) { sleep_unless_stopped(1h, stop); }},
    };
    Watchdog watchdog{20s};
    for (const auto& [name, wait] : waits) {
        SCOPED_TRACE(name);
        for (int round = 0; round < 500; ++round) {
            StopSource stop;
            auto waited = std::async(std::launch::async, wait, stop.get_token());
            // Half the rounds stop at once, the others a moment later, when the wait has most often begun.
            if (round % 2 == 1) std::this_thread::sleep_for(std::chrono::microseconds{50});
            stop.request_stop();
            waited.get();
            watchdog.feed();
        }
    }
}

}  // namespace
}  // namespace qm::test
