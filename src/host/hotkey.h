#pragma once

#include <functional>
#include <string_view>

namespace qm::host {

/// One key of the keyboard, as each system numbers it.
struct KeyCode {
    int windows_virtual_key = 0;
    int linux_event_code = 0;

    bool operator==(const KeyCode&) const = default;
};

struct Shortcut {
    bool control = false;
    bool alt = false;
    bool shift = false;
    bool super = false;
    KeyCode key;

    bool operator==(const Shortcut&) const = default;
};

/// Reads modifiers and one key joined by "+", such as "Ctrl+Shift+F9", in either case. Keys have the names of
/// a web page's key codes, with or without "Key" and "Digit". Throws the reason.
Shortcut parse_shortcut(std::string_view text);

/// A shortcut that works whichever program has the focus.
struct Hotkey {
    Shortcut shortcut;
    /// Called on the window thread, once however long the key is held.
    std::function<void()> on_press;
};

}  // namespace qm::host
