/*
 * A thread sleeps on a condition variable and ends the whole program once a full limit passes
 * without a meal. The listener starts such a thread as a test begins and joins it as the test
 * ends. `meals_` and `ended_` carry the news between the threads, both guarded by `mutex_`.
 */
#include "support/watchdog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "base/tasks.h"

namespace qm::test {
namespace {

class WatchEveryTest : public testing::EmptyTestEventListener {
public:
    explicit WatchEveryTest(Milliseconds limit) : limit_{limit} {}

    void OnTestStart(const testing::TestInfo&) override { watchdog_ = std::make_unique<Watchdog>(limit_); }
    void OnTestEnd(const testing::TestInfo&) override { watchdog_.reset(); }

private:
    Milliseconds limit_;
    std::unique_ptr<Watchdog> watchdog_;
};

}  // namespace

// The new thread uses the other members at once, so `thread_` must stay declared last.
Watchdog::Watchdog(Milliseconds limit) : thread_{&Watchdog::watch, this, limit} {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock{mutex_};
        ended_ = true;
    }
    changed_.notify_all();
    // Joins with the mutex released, since the watching thread needs it to leave its wait.
    thread_.join();
}

void Watchdog::feed() {
    {
        const std::lock_guard lock{mutex_};
        ++meals_;
    }
    changed_.notify_all();
}

void Watchdog::watch(Milliseconds limit) {
    std::unique_lock lock{mutex_};
    // Each meal starts a full new limit: with 120 s, a feed at 100 s moves the end to 220 s.
    for (auto seen = meals_; !ended_; seen = meals_) {
        // A wake that comes late, as when the whole machine stalls, still finds the meal that came meanwhile.
        if (changed_.wait_for(lock, limit, [&] { return ended_ || meals_ != seen; })) continue;
        // Null when no test is running, hence the "?" below.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::fprintf(stderr, "\n%s.%s hangs: nothing happened in it for %lld ms\n",
                     test ? test->test_suite_name() : "?", test ? test->name() : "?",
                     static_cast<long long>(limit.count()));
        end_process(1);
    }
}

void watch_every_test(Milliseconds limit) {
    // The listener list owns the object and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new WatchEveryTest{limit});
}

}  // namespace qm::test
