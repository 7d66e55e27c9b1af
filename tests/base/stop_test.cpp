/*
 * Checks stop requests and what reacts to them: callbacks, waits on a condition, sleeps and
 * threads. The first three tests take each alone, in a fixed order. The last one races a stop
 * against the start and end of a wait for hundreds of rounds, with a watchdog to report a thread
 * that hangs.
 */
#include "base/stop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <thread>
#include <utility>

#include "base/tasks.h"
#include "support/watchdog.h"

namespace qm::test {
namespace {

/// The flag that a stop's callback raises, and its waiter.
struct Event {
    std::mutex mutex;
    std::condition_variable raised_;
    bool raised = false;

    // The flag changes under the lock, so a waiter can't find it false and then miss the
    // notification before it falls asleep.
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
        // This callback is gone before the stop, so it must not run. Adding 100 would stand out
        // from the single steps counted below.
        const StopCallback gone{source.get_token(), [&] { ran += 100; }};
    }
    {
        const StopCallback callback{source.get_token(), [&] { ++ran; }};
        // A default token belongs to no source, so nothing can ever trigger its callback.
        const StopCallback unstoppable{StopToken{}, [&] { ran += 100; }};
        EXPECT_EQ(ran, 0);
        // The callback runs before request_stop returns, so ran can be checked at once. Only the
        // first request reports true.
        EXPECT_TRUE(source.request_stop());
        EXPECT_FALSE(source.request_stop());
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(source.get_token().stop_requested());
        EXPECT_FALSE(StopToken{}.stop_requested());
    }
    // A callback made after the stop runs at once, in its constructor, which takes ran from 1 to
    // 2.
    const StopCallback late{source.get_token(), [&] { ++ran; }};
    EXPECT_EQ(ran, 2);
}

TEST(Stops, AConditionEndsItsWaitWhenReadyAtTheStopOrAtItsDeadline) {
    std::mutex mutex;
    StoppableCondition changed;
    bool ready = false;
    StopSource stop;

    // The test holds the lock except while it waits. The helper below therefore can't set ready
    // before the wait has let go of the mutex, however late that wait begins.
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
    // Nobody notifies the condition here and ready stays false, so the stop itself has to wake the
    // waiter.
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
        // The sleep lasts an hour unless stopped, so the test goes on only if the thread's
        // destructor asks for the stop. It must also join, or the flag might not be set yet when
        // it is checked.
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
             // Declared after the event, so it is destroyed first. Its destructor has to wait for
             // a callback still running on the stopping thread, or raise() would touch an event
             // that no longer exists.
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
    // Fed after each round, so the 20 seconds limit a single round and not the whole test.
    Watchdog watchdog{20s};
    for (const auto& [name, wait] : waits) {
        SCOPED_TRACE(name);
        // One thread waits in every round, so that the rounds cost no thread's start.
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<StopToken> handed;
        int ended = 0;
        bool over = false;
        std::thread waiter{[&, &wait = wait] {
            std::unique_lock lock{mutex};
            while (true) {
                changed.wait(lock, [&] { return handed || over; });
                if (!handed) return;
                // Emptying the slot makes each token serve one round. The lock is then released
                // for the wait, so that the main thread can take it meanwhile.
                const auto stop = *std::exchange(handed, std::nullopt);
                lock.unlock();
                wait(stop);
                lock.lock();
                ++ended;
                changed.notify_all();
            }
        }};
        for (int round = 1; round <= 700; ++round) {
            StopSource stop;
            {
                const std::lock_guard lock{mutex};
                handed = stop.get_token();
            }
            changed.notify_all();
            // A few turns more each round, so that the stops fall all along the wait's beginning.
            for (int turn = 0; turn < round % 64; ++turn) std::this_thread::yield();
            stop.request_stop();
            std::unique_lock lock{mutex};
            // Waiting for the round's end keeps a new token from being handed over while the
            // waiter is still busy with the old one.
            changed.wait(lock, [&] { return ended == round; });
            watchdog.feed();
        }
        {
            // The waiter is idle by now with no token in the slot, so it wakes, finds none and
            // returns. It must be joined before the locals it refers to go away.
            const std::lock_guard lock{mutex};
            over = true;
        }
        changed.notify_all();
        waiter.join();
    }
}

}  // namespace
}  // namespace qm::test
