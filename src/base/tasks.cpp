#include "base/tasks.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "base/error.h"

namespace qm {
namespace {

std::atomic<void (*)(const std::string&)> failure_handler{
    [](const std::string& error) { std::fprintf(stderr, "a task failed: %s\n", error.c_str()); }};

void run_guarded(const Task& task) {
    try {
        task();
    } catch (const std::exception& error) {
        failure_handler.load()(error_text(error));
    }
}

class Pool {
public:
    void add(Task task) {
        const std::lock_guard lock{mutex_};
        if (idle_threads_ > queue_.size()) {
            queue_.push_back(std::move(task));
            work_arrived_.notify_one();
        } else {
            std::thread{&Pool::serve, this, std::move(task)}.detach();
        }
    }

private:
    void serve(Task task) {
        while (task) {
            run_guarded(std::exchange(task, nullptr));
            task = wait_for_task();
        }
    }

    Task wait_for_task() {
        std::unique_lock lock{mutex_};
        ++idle_threads_;
        const bool found = work_arrived_.wait_for(lock, 10s, [&] { return !queue_.empty(); });
        --idle_threads_;
        if (!found) return nullptr;
        auto task = std::move(queue_.front());
        queue_.pop_front();
        return task;
    }

    std::mutex mutex_;
    std::condition_variable work_arrived_;
    std::deque<Task> queue_;
    std::size_t idle_threads_ = 0;
};

}  // namespace

void spawn(Task task) {
    static Pool pool;
    pool.add(std::move(task));
}

void set_task_failure_handler(void (*handler)(const std::string&)) {
    failure_handler = handler;
}

void parallel_for(std::size_t count, std::size_t limit, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex error_mutex;
    std::exception_ptr first_error;
    const auto take_turns = [&] {
        for (auto index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                const std::lock_guard lock{error_mutex};
                if (!first_error) first_error = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> others;
        for (std::size_t lane = 1; lane < std::min(count, limit); ++lane) others.emplace_back(take_turns);
        take_turns();
    }
    if (first_error) std::rethrow_exception(first_error);
}

bool sleep_unless_stopped(Milliseconds duration, const StopToken& stop) {
    std::mutex mutex;
    std::unique_lock lock{mutex};
    StoppableCondition{}.wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

SerialWorker::~SerialWorker() {
    std::unique_lock lock{mutex_};
    drained_.wait(lock, [&] { return !draining_; });
}

void SerialWorker::post(Task task) {
    const std::lock_guard lock{mutex_};
    queue_.push_back(std::move(task));
    if (!std::exchange(draining_, true)) spawn([this] { drain(); });
}

void SerialWorker::drain() {
    std::unique_lock lock{mutex_};
    while (!queue_.empty()) {
        auto task = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        run_guarded(std::exchange(task, nullptr));
        lock.lock();
    }
    draining_ = false;
    drained_.notify_all();
}

void end_process(int exit_code) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exit_code);
}

}  // namespace qm
