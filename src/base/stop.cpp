#include "base/stop.h"

#include <atomic>

namespace qm {

namespace detail {

struct StopState {
    std::atomic<bool> stopped = false;
    std::mutex mutex;
    /// Signalled whenever a callback has run.
    std::condition_variable ran;
    std::list<StopCallback*> callbacks;
    const StopCallback* running = nullptr;
    std::thread::id stopper;

    bool request_stop() noexcept {
        std::unique_lock lock{mutex};
        if (stopped) return false;
        stopped = true;
        stopper = std::this_thread::get_id();
        while (!callbacks.empty()) {
            auto* callback = callbacks.front();
            callbacks.pop_front();
            callback->listed_ = false;
            running = callback;
            lock.unlock();
            callback->callback_();
            lock.lock();
            running = nullptr;
            ran.notify_all();
        }
        return true;
    }
};

}  // namespace detail

bool StopToken::stop_requested() const noexcept {
    return state_ && state_->stopped;
}

StopSource::StopSource() : state_{std::make_shared<detail::StopState>()} {}

bool StopSource::request_stop() const noexcept {
    return state_ && state_->request_stop();
}

bool StopSource::stop_requested() const noexcept {
    return state_ && state_->stopped;
}

StopCallback::StopCallback(const StopToken& token, std::function<void()> callback)
    : state_{token.state_}, callback_{std::move(callback)} {
    if (!state_) return;
    {
        const std::lock_guard lock{state_->mutex};
        if (!state_->stopped) {
            place_ = state_->callbacks.insert(state_->callbacks.end(), this);
            listed_ = true;
            return;
        }
    }
    callback_();
}

StopCallback::~StopCallback() {
    if (!state_) return;
    std::unique_lock lock{state_->mutex};
    if (listed_) {
        state_->callbacks.erase(place_);
    } else if (state_->stopper != std::this_thread::get_id()) {
        // A callback that ends itself as it runs is done; one that runs on the stopper's thread is waited
        // for.
        state_->ran.wait(lock, [&] { return state_->running != this; });
    }
}

Clock::time_point StoppableCondition::deadline_after(Milliseconds duration) {
    const auto now = Clock::now();
    return duration >= std::chrono::duration_cast<Milliseconds>(Clock::time_point::max() - now)
               ? Clock::time_point::max()
               : now + duration;
}

StoppableThread& StoppableThread::operator=(StoppableThread&& other) noexcept {
    if (this != &other) {
        stop_and_join();
        stop_ = std::move(other.stop_);
        thread_ = std::move(other.thread_);
    }
    return *this;
}

void StoppableThread::stop_and_join() {
    if (!thread_.joinable()) return;
    stop_.request_stop();
    thread_.join();
}

}  // namespace qm
