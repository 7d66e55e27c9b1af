#include "host/webview2/page_window.h"

#include <dwmapi.h>
#include <shellscalingapi.h>

namespace qm::host::webview2 {
namespace {

/// Layered and transparent together let the pointer through.
constexpr NativeWindow::Kind overlay_kind{.style = WS_POPUP,
                                          .extended_style = WS_EX_LAYERED | WS_EX_TRANSPARENT |
                                                            WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW |
                                                            WS_EX_TOPMOST};

constexpr COLORREF opaque_background =
    RGB(window_background >> 16, (window_background >> 8) & 0xFF, window_background & 0xFF);
/// Painting leaves the alpha channel at zero, so where that counts, black is nothing at all.
constexpr COLORREF clear_background = RGB(0, 0, 0);

void make_see_through(HWND window) {
    // A layered window does not appear until it has attributes.
    SetLayeredWindowAttributes(window, 0, 255, LWA_ALPHA);
    // Blurring an empty region blurs nothing, but makes the desktop heed the window's alpha channel.
    const DWM_BLURBEHIND blur{.dwFlags = DWM_BB_ENABLE | DWM_BB_BLURREGION,
                              .fEnable = TRUE,
                              .hRgnBlur = CreateRectRgn(0, 0, -1, -1)};
    DwmEnableBlurBehindWindow(window, &blur);
    DeleteObject(blur.hRgnBlur);
}

void paint_background(HWND window, HDC canvas, COLORREF colour) {
    RECT inner{};
    GetClientRect(window, &inner);
    SetDCBrushColor(canvas, colour);
    FillRect(canvas, &inner, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

UINT dpi_at(POINT point) {
    UINT across = USER_DEFAULT_SCREEN_DPI;
    UINT down = 0;
    GetDpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), MDT_EFFECTIVE_DPI, &across, &down);
    return across;
}

bool is_primary_button_down() {
    return GetAsyncKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) < 0;
}

}  // namespace

PageWindow::PageWindow(Host& host, const ComPtr<Environment>& environment, const WindowOptions& options,
                       std::function<void(const std::string&)> on_failed)
    : host_{host},
      options_{options},
      native_{options.is_overlay ? overlay_kind : Frame::window_kind, options.title} {
    const auto on_attached = [this] {
        if (frame_) frame_->raise_top_grip();
    };
    view_ = std::make_shared<WebView>(host, environment, handle(), options,
                                      WebView::Observer{on_attached, std::move(on_failed)});
    if (!options.is_overlay) frame_.emplace(handle(), options.smallest_size);
    native_.listen([this](const Message& message) { return on_message(message); });

    if (frame_) {
        frame_->place(options.size, options.centred);
        show();
        UpdateWindow(handle());
    } else {
        make_see_through(handle());
        // So that the page is laid out before its first notice.
        const auto dpi = GetDpiForWindow(handle());
        MoveWindow(handle(), 0, 0, scaled(options.size.width, dpi), scaled(options.size.height, dpi), FALSE);
    }
    view_->start();
}

PageWindow::~PageWindow() {
    native_.listen({});
    hide();
}

void PageWindow::show() {
    ShowWindow(handle(), options_.is_overlay ? SW_SHOWNA : SW_SHOW);
}

void PageWindow::show_in_corner(const Corner& corner) {
    // The scale of the screen to which it goes, which need not be the one on which it was.
    const auto dpi = dpi_at({corner.right - 1, corner.top});
    const int margin = scaled(corner.margin, dpi);
    const int width = scaled(options_.size.width, dpi);
    SetWindowPos(handle(), HWND_TOPMOST, corner.right - width - margin, corner.top + margin, width,
                 scaled(options_.size.height, dpi), SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void PageWindow::hide() {
    ShowWindow(handle(), SW_HIDE);
}

void PageWindow::focus() {
    SetForegroundWindow(handle());
}

void PageWindow::minimize() {
    ShowWindow(handle(), SW_MINIMIZE);
}

void PageWindow::unminimize() {
    if (IsIconic(handle())) ShowWindow(handle(), SW_RESTORE);
}

void PageWindow::toggle_maximize() {
    ShowWindow(handle(), is_maximized() ? SW_RESTORE : SW_MAXIMIZE);
}

bool PageWindow::is_maximized() const {
    return IsZoomed(handle());
}

void PageWindow::start_dragging() {
    // After a quick click the window would stick to the pointer.
    POINT pointer{};
    if (!is_primary_button_down() || !GetCursorPos(&pointer)) return;
    ReleaseCapture();
    // Posted, because the system's moving loop must not run inside an event of the web view.
    PostMessageW(handle(), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pointer.x, pointer.y));
}

void PageWindow::deliver(const std::string& batch) {
    view_->deliver(batch);
}

Reply PageWindow::on_message(const Message& message) {
    switch (message.id) {
        case WM_CLOSE: host_.close_requested(options_.label); return 0;
        case WM_ERASEBKGND:
            paint_background(handle(), reinterpret_cast<HDC>(message.wparam),
                             options_.is_overlay ? clear_background : opaque_background);
            return TRUE;
        case WM_SETFOCUS: view_->take_focus(); return 0;
        case WM_WINDOWPOSCHANGED:
            // The system goes on to make WM_SIZE of it.
            view_->follow_window();
            return std::nullopt;
        default: return frame_ ? frame_->on_message(message) : std::nullopt;
    }
}

}  // namespace qm::host::webview2
