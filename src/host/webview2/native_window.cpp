/*
 * Creates windows of one shared class and leads their messages to the listener of the owning
 * object. The window's user data holds the object's address, set after creation and cleared before
 * destruction, so messages sent during either go to the system alone. The thread that made a
 * window has to keep calling `dispatch_next_message` for it to respond.
 */
#include "host/webview2/native_window.h"

#include "host/webview2/callbacks.h"

namespace qm::host::webview2 {
namespace {

constexpr auto class_name = L"QuelmarClientWindow";
constexpr WORD icon_resource = 32512;

ATOM register_class(WNDPROC procedure) {
    const auto program = GetModuleHandleW(nullptr);
    const WNDCLASSEXW description{.cbSize = sizeof description,
                                  .lpfnWndProc = procedure,
                                  .hInstance = program,
                                  .hIcon = LoadIconW(program, MAKEINTRESOURCEW(icon_resource)),
                                  .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                  .lpszClassName = class_name};
    return RegisterClassExW(&description);
}

}  // namespace

NativeWindow::NativeWindow(const Kind& kind, const std::string& title) {
    // Runs once, for the first window. Should it fail, the creation below fails as well and
    // throws.
    [[maybe_unused]] static const auto registered = register_class(procedure);
    handle_ = CreateWindowExW(kind.extended_style, class_name, platform::to_wide(title).c_str(), kind.style,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, kind.parent,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!handle_) platform::fail_with_last_error();
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

NativeWindow::~NativeWindow() {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

LRESULT CALLBACK NativeWindow::procedure(HWND handle, UINT id, WPARAM wparam, LPARAM lparam) {
    const auto* const self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    Reply reply;
    // A listener that throws leaves the reply empty, and the system answers the message.
    if (self && self->listener_) without_throwing([&] { reply = self->listener_({id, wparam, lparam}); });
    // The system's answer to WM_CLOSE would destroy the window while its owner still holds the
    // handle, so the message ends here even without a reply.
    if (reply || id == WM_CLOSE) return reply.value_or(0);
    // Moving and sizing run a message loop in here, during which the object may be destroyed.
    return DefWindowProcW(handle, id, wparam, lparam);
}

bool dispatch_next_message() {
    MSG message;
    // 0 means the message to quit and -1 an error; both end the loop.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

}  // namespace qm::host::webview2
