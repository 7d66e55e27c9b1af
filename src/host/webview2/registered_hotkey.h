#pragma once

#include "host/hotkey.h"
#include "host/webview2/native_window.h"

namespace qm::host::webview2 {

/// Holds a hotkey for as long as it lives.
class RegisteredHotkey {
public:
    /// Throws when the system refuses the key.
    explicit RegisteredHotkey(Hotkey hotkey);
    ~RegisteredHotkey();

private:
    NativeWindow window_{{.parent = HWND_MESSAGE}};
};

}  // namespace qm::host::webview2
