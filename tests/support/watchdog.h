#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/clock.h"
#include "base/pinned.h"

namespace qm::test {

/// Ends the program with a message that names the running test when `limit` passes without a `feed`, so that
/// a test that hangs fails at once and says which one it is. Its end calls it off.
class Watchdog : Pinned {
public:
    explicit Watchdog(Milliseconds limit);
    ~Watchdog();

    /// Shows that the test goes on.
    void feed();

private:
    void watch(Milliseconds limit);

    std::mutex mutex_;
    std::condition_variable changed_;
    unsigned long long meals_ = 0;
    bool ended_ = false;
    std::thread thread_;
};

/// A watchdog for each test of the program, with a limit well below that of the whole program's run.
void watch_every_test(Milliseconds limit);

}  // namespace qm::test
