#include "host/webview2/work_queue.h"

#include "host/webview2/callbacks.h"

namespace qm::host::webview2 {
namespace {

constexpr UINT wake_message = WM_APP;

}  // namespace

WorkQueue::WorkQueue() {
    window_.listen([this](const Message& message) -> Reply {
        if (message.id != wake_message) return std::nullopt;
        run_waiting();
        return 0;
    });
}

void WorkQueue::post(Task work) {
    const auto waiting = waiting_.lock();
    waiting->push_back(std::move(work));
    if (waiting->size() == 1) wake();
}

void WorkQueue::wake() {
    PostMessageW(window_.handle(), wake_message, 0, 0);
}

void WorkQueue::run_waiting() {
    // A COM call may dispatch messages while it waits, but no work may start in the middle of another.
    if (std::exchange(is_running_, true)) return;
    const auto batch = std::exchange(*waiting_.lock(), {});
    for (const auto& work : batch) without_throwing(work);
    is_running_ = false;
    if (!waiting_.lock()->empty()) wake();
}

}  // namespace qm::host::webview2
