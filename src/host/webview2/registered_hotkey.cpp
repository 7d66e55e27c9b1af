#include "host/webview2/registered_hotkey.h"

namespace qm::host::webview2 {
namespace {

constexpr int hotkey_id = 1;

UINT modifiers_of(const Shortcut& shortcut) {
    return (shortcut.control ? MOD_CONTROL : 0) | (shortcut.alt ? MOD_ALT : 0) |
           (shortcut.shift ? MOD_SHIFT : 0) | (shortcut.super ? MOD_WIN : 0);
}

}  // namespace

RegisteredHotkey::RegisteredHotkey(Hotkey hotkey) {
    if (!RegisterHotKey(window_.handle(), hotkey_id, modifiers_of(hotkey.shortcut) | MOD_NOREPEAT,
                        hotkey.shortcut.key.windows_virtual_key)) {
        platform::fail_with_last_error();
    }
    window_.listen([on_press = std::move(hotkey.on_press)](const Message& message) -> Reply {
        if (message.id != WM_HOTKEY) return std::nullopt;
        on_press();
        return 0;
    });
}

RegisteredHotkey::~RegisteredHotkey() {
    UnregisterHotKey(window_.handle(), hotkey_id);
}

}  // namespace qm::host::webview2
