#pragma once

#include "host/webview2/native_window.h"
#include "host/window.h"

namespace qm::host::webview2 {

/// Logical pixels as those of a screen, cut toward zero.
constexpr int scaled(int length, UINT dpi) {
    return length * static_cast<int>(dpi) / USER_DEFAULT_SCREEN_DPI;
}

/// Takes the title bar off an ordinary window. The rest of the system's frame stays, invisible as it is, and
/// with it the shadow, snapping, and resizing at the sides and the bottom.
class Frame {
public:
    static constexpr NativeWindow::Kind window_kind{.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN};

    Frame(HWND window, Size smallest_size);

    /// Gives the window its first size and place. Its messages must be reaching `on_message` by then.
    void place(Size size, bool centred);
    /// Lays the grip of the top edge over whatever fills the window.
    void raise_top_grip();

    Reply on_message(const Message& message);

private:
    SIZE outer_size(Size inner) const;
    Reply on_grip_message(const Message& message);

    HWND window_;
    Size smallest_size_;
    /// The top edge lies within the web view, which keeps the pointer's messages to itself.
    NativeWindow top_grip_;
};

}  // namespace qm::host::webview2
