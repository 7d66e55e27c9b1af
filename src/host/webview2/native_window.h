#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/pinned.h"
#include "platform/windows/win32.h"

namespace qm::host::webview2 {

struct Message {
    UINT id = 0;
    WPARAM wparam = 0;
    LPARAM lparam = 0;
};

/// Nothing leaves the message to the system.
using Reply = std::optional<LRESULT>;

/// Owns a window of the system, which only its destructor closes. It has the program's icon.
class NativeWindow : private Pinned {
public:
    struct Kind {
        DWORD style = 0;
        DWORD extended_style = 0;
        HWND parent = nullptr;
    };

    explicit NativeWindow(const Kind& kind, const std::string& title = {});
    ~NativeWindow();

    HWND handle() const { return handle_; }

    /// Until an owner listens, and once it listens with nothing, the system answers every message.
    void listen(std::function<Reply(const Message&)> listener) { listener_ = std::move(listener); }

private:
    static LRESULT CALLBACK procedure(HWND handle, UINT id, WPARAM wparam, LPARAM lparam);

    HWND handle_;
    std::function<Reply(const Message&)> listener_;
};

/// Waits for a message of this thread. Answers false when that is the one to quit.
bool dispatch_next_message();

}  // namespace qm::host::webview2
