#pragma once

#include <memory>

#include "host/tray.h"
#include "host/webview2/native_window.h"

namespace qm::host::webview2 {

/// The icon in the notification area, from the first `show` for as long as the object lives.
class NotificationIcon {
public:
    NotificationIcon();
    ~NotificationIcon();

    void show(Tray tray);

private:
    Reply on_message(const Message& message);
    void tell_taskbar();
    void open_menu();

    Tray tray_;
    std::unique_ptr<HICON__, decltype(&DestroyIcon)> picture_{nullptr, DestroyIcon};
    /// Never shown, but top-level: only those hear that the taskbar has been started anew.
    NativeWindow window_{{.style = WS_POPUP, .extended_style = WS_EX_TOOLWINDOW}};
};

}  // namespace qm::host::webview2
