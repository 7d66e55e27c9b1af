#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "base/clock.h"
#include "base/pinned.h"

// Stops as in the standard library, with the same names, but of our own. Where the C++ library has no futex,
// as in the Windows build, the end of its `std::stop_callback` waits through a pool that can lose the wake: a
// stop that met the end of a wait then held its thread for good. These wait only on a mutex and a condition
// variable.
namespace qm {

namespace detail {
struct StopState;
}  // namespace detail

/// Tells whether a stop was asked for. An empty one, the default, never stops.
class StopToken {
public:
    StopToken() = default;

    bool stop_requested() const noexcept;
    bool stop_possible() const noexcept { return state_ != nullptr; }

private:
    friend class StopSource;
    friend class StopCallback;
    explicit StopToken(std::shared_ptr<detail::StopState> state) : state_{std::move(state)} {}

    std::shared_ptr<detail::StopState> state_;
};

/// Asks for a stop, once. A new one has not stopped; a copy shares the stop.
class StopSource {
public:
    StopSource();

    /// Runs every callback of the stop on this thread before it returns; one that throws ends the program.
    /// False when the stop was asked for already.
    bool request_stop() const noexcept;
    bool stop_requested() const noexcept;
    StopToken get_token() const { return StopToken{state_}; }

private:
    std::shared_ptr<detail::StopState> state_;
};

/// Calls `callback` when the stop is asked for, or at once when it was. Once it ends, the callback neither
/// runs nor is running: it waits for a callback that another thread is running.
class StopCallback : Pinned {
public:
    StopCallback(const StopToken& token, std::function<void()> callback);
    ~StopCallback();

private:
    friend struct detail::StopState;

    std::shared_ptr<detail::StopState> state_;
    std::function<void()> callback_;
    std::list<StopCallback*>::iterator place_;
    bool listed_ = false;
};

/// A condition variable whose waits also end when a stop is asked for. Like `std::condition_variable_any`, it
/// takes any lock, and a notification needs no lock but must follow a change that was made under it.
class StoppableCondition : Pinned {
public:
    void notify_one() {
        const std::lock_guard lock{*mutex_};
        changed_.notify_one();
    }
    void notify_all() {
        const std::lock_guard lock{*mutex_};
        changed_.notify_all();
    }

    /// Answers `ready()`, after it became true or the stop came.
    template <class Lock, class Ready>
    bool wait(Lock& lock, const StopToken& stop, Ready ready) {
        return wait_until(lock, stop, Clock::time_point::max(), std::move(ready));
    }

    template <class Lock, class Ready>
    bool wait_for(Lock& lock, const StopToken& stop, Milliseconds duration, Ready ready) {
        return wait_until(lock, stop, deadline_after(duration), std::move(ready));
    }

    /// Answers `ready()`, after it became true, the stop came or `deadline` passed.
    template <class Lock, class Ready>
    bool wait_until(Lock& lock, const StopToken& stop, Clock::time_point deadline, Ready ready) {
        if (ready()) return true;
        const StopCallback wake{stop, [this] { notify_all(); }};
        // A copy, for a waiter that wakes as the condition's owner goes.
        const auto mutex = mutex_;
        while (!ready()) {
            // The stop is read under the condition's own mutex, which the wake takes too, so the wake cannot
            // come between that reading and the wait.
            std::unique_lock own{*mutex};
            if (stop.stop_requested() || Clock::now() >= deadline) break;
            lock.unlock();
            if (deadline == Clock::time_point::max()) {
                changed_.wait(own);
            } else {
                changed_.wait_until(own, deadline);
            }
            // Let go before `lock` is taken again, so that the two are always taken in the same order.
            own.unlock();
            lock.lock();
        }
        return ready();
    }

private:
    static Clock::time_point deadline_after(Milliseconds duration);

    std::shared_ptr<std::mutex> mutex_ = std::make_shared<std::mutex>();
    std::condition_variable changed_;
};

/// A thread that is asked to stop and then joined when it ends, like `std::jthread`. Its work takes the stop.
class StoppableThread {
public:
    StoppableThread() = default;
    template <class Work>
    explicit StoppableThread(Work work)
        : thread_{[work = std::move(work), stop = stop_.get_token()]() mutable { work(stop); }} {}

    StoppableThread(StoppableThread&& other) noexcept = default;
    StoppableThread& operator=(StoppableThread&& other) noexcept;
    StoppableThread(const StoppableThread&) = delete;
    StoppableThread& operator=(const StoppableThread&) = delete;
    ~StoppableThread() { stop_and_join(); }

    bool request_stop() const noexcept { return stop_.request_stop(); }
    bool joinable() const { return thread_.joinable(); }
    void join() { thread_.join(); }
    /// Lets the thread go on alone, and its stop with it.
    void detach() { thread_.detach(); }

private:
    void stop_and_join();

    StopSource stop_;
    std::thread thread_;
};

}  // namespace qm
