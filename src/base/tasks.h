#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "base/clock.h"
#include "base/stop.h"

// Product code blocks. It runs on a pool that gains a thread whenever none is free and lets idle ones go.
// Tasks are not joined at the end: the process leaves through `end_process`, which runs no destructors.
namespace qm {

using Task = std::function<void()>;

/// Starts `task` and does not wait for it. What it throws goes to the failure handler and ends only the task.
void spawn(Task task);

/// Set once at the start; until then failures go to standard error.
void set_task_failure_handler(void (*handler)(const std::string& error));

/// Calls `work(0)` to `work(count - 1)`, started in this order and at most `limit` at a time. All of them run
/// even when some throw; the error that came first is then thrown.
void parallel_for(std::size_t count, std::size_t limit, const std::function<void(std::size_t)>& work);

/// Waits, and answers false at once if `stop` is requested meanwhile.
bool sleep_unless_stopped(Milliseconds duration, const StopToken& stop);

/// Runs tasks one after another in the order in which they were posted. Its end waits for them.
class SerialWorker {
public:
    ~SerialWorker();
    void post(Task task);

private:
    void drain();

    std::mutex mutex_;
    std::condition_variable drained_;
    std::deque<Task> queue_;
    bool draining_ = false;
};

/// Flushes the standard streams and ends the process at once, with tasks still running.
[[noreturn]] void end_process(int exit_code);

}  // namespace qm
