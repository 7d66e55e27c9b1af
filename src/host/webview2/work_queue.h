#pragma once

#include <vector>

#include "base/guarded.h"
#include "base/tasks.h"
#include "host/webview2/native_window.h"

namespace qm::host::webview2 {

/// Runs work from any thread on the thread that made it. A window carries the wake-up call, because the
/// system's loops for a drag or a menu drop messages that have none.
class WorkQueue {
public:
    WorkQueue();

    void post(Task work);
    /// What has not begun never runs.
    void stop() { window_.listen({}); }

private:
    void wake();
    void run_waiting();

    Guarded<std::vector<Task>> waiting_;
    bool is_running_ = false;
    NativeWindow window_{{.parent = HWND_MESSAGE}};
};

}  // namespace qm::host::webview2
