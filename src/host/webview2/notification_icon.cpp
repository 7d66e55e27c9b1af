#include "host/webview2/notification_icon.h"

#include <shellapi.h>

#include <array>

#include "base/text.h"

namespace qm::host::webview2 {
namespace {

constexpr UINT pointer_message = WM_APP;

HICON picture_of(const Tray& tray) {
    constexpr int size = Tray::icon_size;
    // The system wants blue first. The mask is unused beside an alpha channel.
    auto pixels = tray.icon;
    for (std::size_t at = 0; at < pixels.size(); at += 4) std::swap(pixels[at], pixels[at + 2]);
    const std::array<BYTE, size * size / 8> mask{};
    return CreateIcon(nullptr, size, size, 1, 32, mask.data(), pixels.data());
}

NOTIFYICONDATAW icon_of(const NativeWindow& window) {
    return {.cbSize = sizeof(NOTIFYICONDATAW), .hWnd = window.handle(), .uID = 1};
}

/// Answers the position of the chosen item, counted from 1; 0 for none.
std::size_t track_menu(HWND owner, const std::vector<TrayItem>& items) {
    const std::unique_ptr<HMENU__, decltype(&DestroyMenu)> menu{CreatePopupMenu(), DestroyMenu};
    UINT_PTR position = 0;
    for (const auto& item : items) {
        AppendMenuW(menu.get(), item.text.empty() ? MF_SEPARATOR : MF_STRING, ++position,
                    platform::to_wide(replace_all(item.text, "&", "&&")).c_str());
    }
    POINT pointer{};
    GetCursorPos(&pointer);
    // Without the foreground, and a message afterwards, the menu would not close on a click elsewhere.
    SetForegroundWindow(owner);
    const auto chosen = TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, pointer.x,
                                       pointer.y, 0, owner, nullptr);
    PostMessageW(owner, WM_NULL, 0, 0);
    return chosen;
}

}  // namespace

NotificationIcon::NotificationIcon() {
    window_.listen([this](const Message& message) { return on_message(message); });
}

NotificationIcon::~NotificationIcon() {
    auto icon = icon_of(window_);
    Shell_NotifyIconW(NIM_DELETE, &icon);
}

void NotificationIcon::show(Tray tray) {
    tray_ = std::move(tray);
    picture_.reset(picture_of(tray_));
    tell_taskbar();
}

Reply NotificationIcon::on_message(const Message& message) {
    static const auto taskbar_created = RegisterWindowMessageW(L"TaskbarCreated");
    if (message.id == taskbar_created && picture_) tell_taskbar();
    if (message.id != pointer_message) return std::nullopt;
    if (message.lparam == WM_LBUTTONUP) tray_.on_click();
    if (message.lparam == WM_RBUTTONUP) open_menu();
    return 0;
}

void NotificationIcon::tell_taskbar() {
    auto icon = icon_of(window_);
    icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    icon.uCallbackMessage = pointer_message;
    icon.hIcon = picture_.get();
    platform::to_wide(tray_.tooltip).copy(icon.szTip, std::size(icon.szTip) - 1);
    if (!Shell_NotifyIconW(NIM_MODIFY, &icon)) Shell_NotifyIconW(NIM_ADD, &icon);
}

void NotificationIcon::open_menu() {
    // A copy, because `show` may be called while the menu is open.
    const auto items = tray_.menu;
    if (const auto chosen = track_menu(window_.handle(), items)) items.at(chosen - 1).on_chosen();
}

}  // namespace qm::host::webview2
