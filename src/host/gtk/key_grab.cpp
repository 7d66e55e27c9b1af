/*
 * Claims one key combination from the X server for the whole desktop and calls on_press when it
 * goes down. The constructor takes the grab and then adds a filter on the root window, where the
 * grabbed key's events arrive; the destructor undoes both in reverse.
 */
#include "host/gtk/key_grab.h"

#include <gdk/gdkx.h>

#include "base/error.h"

namespace qm::host::gtk {
namespace {

/// To X, a key is another one while Caps Lock or Num Lock is on.
constexpr unsigned lock_states[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

// X key codes lie 8 above the kernel's: 30 becomes 38.
int x_key_code(const Shortcut& shortcut) {
    return shortcut.key.linux_event_code + 8;
}

unsigned x_modifiers(const Shortcut& shortcut) {
    return (shortcut.control ? ControlMask : 0) | (shortcut.alt ? Mod1Mask : 0) |
           (shortcut.shift ? ShiftMask : 0) | (shortcut.super ? Mod4Mask : 0);
}

// Errors of XGrabKey arrive later; popping the trap waits for them, so one refused lock state
// makes the whole grab fail.
bool grab(const Shortcut& shortcut) {
    auto* const display = gdk_display_get_default();
    gdk_x11_display_error_trap_push(display);
    for (const auto locks : lock_states) {
        XGrabKey(GDK_DISPLAY_XDISPLAY(display), x_key_code(shortcut), x_modifiers(shortcut) | locks,
                 GDK_ROOT_WINDOW(), False, GrabModeAsync, GrabModeAsync);
    }
    return gdk_x11_display_error_trap_pop(display) == 0;
}

void release(const Shortcut& shortcut) {
    auto* const display = gdk_x11_get_default_xdisplay();
    XUngrabKey(display, x_key_code(shortcut), AnyModifier, GDK_ROOT_WINDOW());
    XFlush(display);
}

}  // namespace

KeyGrab::KeyGrab(Hotkey hotkey) : hotkey_{std::move(hotkey)} {
    if (!GDK_IS_X11_DISPLAY(gdk_display_get_default())) fail("global hotkeys need X11");
    if (!grab(hotkey_.shortcut)) {
        // Some lock states may have been granted, and the destructor does not run when the
        // constructor throws.
        release(hotkey_.shortcut);
        fail("another program holds the key");
    }
    gdk_window_add_filter(gdk_get_default_root_window(), on_root_event, this);
}

KeyGrab::~KeyGrab() {
    gdk_window_remove_filter(gdk_get_default_root_window(), on_root_event, this);
    release(hotkey_.shortcut);
}

GdkFilterReturn KeyGrab::on_root_event(GdkXEvent* native, GdkEvent* /*event*/, gpointer self) {
    auto& grabbed = *static_cast<KeyGrab*>(self);
    const auto& event = *static_cast<XEvent*>(native);
    const bool is_key = event.type == KeyPress || event.type == KeyRelease;
    // Modifiers are not compared: they may be let go before the key, and its release must still
    // clear is_held_.
    if (!is_key || static_cast<int>(event.xkey.keycode) != x_key_code(grabbed.hotkey_.shortcut)) {
        return GDK_FILTER_CONTINUE;
    }
    // Presses without a release between them, as from a key held down, count once.
    const bool was_held = std::exchange(grabbed.is_held_, event.type == KeyPress);
    if (grabbed.is_held_ && !was_held) grabbed.hotkey_.on_press();
    return GDK_FILTER_REMOVE;
}

}  // namespace qm::host::gtk
