#include "host/webview2/frame.h"

#include <windowsx.h>

#include <algorithm>

namespace qm::host::webview2 {
namespace {

constexpr int grip_height = 4;
constexpr int grip_corner_width = 12;

/// How far the system's frame reaches beyond the inner area on each side that keeps it.
RECT borders_of(HWND window) {
    RECT frame{};
    AdjustWindowRectExForDpi(&frame, Frame::window_kind.style, FALSE, 0, GetDpiForWindow(window));
    return {.left = -frame.left, .top = 0, .right = frame.right, .bottom = frame.bottom};
}

MONITORINFO monitor_at(const RECT& area) {
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoW(MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor;
}

RECT inner_area(HWND window, const RECT& outer) {
    if (!IsZoomed(window)) {
        const auto borders = borders_of(window);
        return {outer.left + borders.left, outer.top, outer.right - borders.right,
                outer.bottom - borders.bottom};
    }
    // A maximised window hangs over the screen by its frame.
    const auto monitor = monitor_at(outer);
    RECT inner;
    IntersectRect(&inner, &outer, &monitor.rcWork);
    // One that covers all of it counts as full screen, and a taskbar that hides itself would never come back.
    if (EqualRect(&inner, &monitor.rcMonitor)) --inner.bottom;
    return inner;
}

LRESULT part_of_top_edge(HWND grip, int screen_x) {
    RECT area{};
    GetWindowRect(grip, &area);
    const int corner = scaled(grip_corner_width, GetDpiForWindow(grip));
    if (screen_x < area.left + corner) return HTTOPLEFT;
    return screen_x < area.right - corner ? HTTOP : HTTOPRIGHT;
}

}  // namespace

Frame::Frame(HWND window, Size smallest_size)
    : window_{window},
      smallest_size_{smallest_size},
      top_grip_{{.style = WS_CHILD,
                 .extended_style = WS_EX_LAYERED | WS_EX_NOREDIRECTIONBITMAP,
                 .parent = window}} {
    // Opaque to the pointer, but without a surface to be seen.
    SetLayeredWindowAttributes(top_grip_.handle(), 0, 255, LWA_ALPHA);
    top_grip_.listen([this](const Message& message) { return on_grip_message(message); });
}

void Frame::place(Size size, bool centred) {
    RECT proposed{};
    GetWindowRect(window_, &proposed);
    const auto work = monitor_at(proposed).rcWork;
    const auto [width, height] = outer_size(size);
    const auto start = [centred](LONG given, LONG length, LONG low, LONG high) {
        // On a screen that is too small, the page's title bar is what stays in reach.
        return std::max(low, centred ? (low + high - length) / 2 : std::min(given, high - length));
    };
    SetWindowPos(window_, nullptr, start(proposed.left, width, work.left, work.right),
                 start(proposed.top, height, work.top, work.bottom), width, height,
                 SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Frame::raise_top_grip() {
    RECT inner{};
    GetClientRect(window_, &inner);
    SetWindowPos(top_grip_.handle(), HWND_TOP, 0, 0, inner.right,
                 scaled(grip_height, GetDpiForWindow(window_)),
                 SWP_NOACTIVATE | (IsZoomed(window_) ? SWP_HIDEWINDOW : SWP_SHOWWINDOW));
}

Reply Frame::on_message(const Message& message) {
    switch (message.id) {
        case WM_NCCALCSIZE: {
            if (IsIconic(window_)) return std::nullopt;
            // Both forms of the message begin with the outer area, to be replaced by the inner.
            auto& area = *reinterpret_cast<RECT*>(message.lparam);
            area = inner_area(window_, area);
            return 0;
        }
        case WM_GETMINMAXINFO: {
            const auto [width, height] = outer_size(smallest_size_);
            reinterpret_cast<MINMAXINFO*>(message.lparam)->ptMinTrackSize = {width, height};
            return 0;
        }
        case WM_DPICHANGED: {
            const auto& to = *reinterpret_cast<const RECT*>(message.lparam);
            SetWindowPos(window_, nullptr, to.left, to.top, to.right - to.left, to.bottom - to.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_SIZE: raise_top_grip(); return 0;
        default: return std::nullopt;
    }
}

SIZE Frame::outer_size(Size inner) const {
    const auto dpi = GetDpiForWindow(window_);
    const auto borders = borders_of(window_);
    return {scaled(inner.width, dpi) + borders.left + borders.right,
            scaled(inner.height, dpi) + borders.bottom};
}

Reply Frame::on_grip_message(const Message& message) {
    if (message.id == WM_NCHITTEST) return part_of_top_edge(top_grip_.handle(), GET_X_LPARAM(message.lparam));
    if (message.id != WM_NCLBUTTONDOWN) return std::nullopt;
    // Posted, so that the system's sizing loop does not run inside this object.
    PostMessageW(window_, message.id, message.wparam, message.lparam);
    return 0;
}

}  // namespace qm::host::webview2
