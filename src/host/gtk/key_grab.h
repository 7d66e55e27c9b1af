#pragma once

#include <gdk/gdk.h>

#include "base/pinned.h"
#include "host/hotkey.h"

namespace qm::host::gtk {

/// Has the X server send a hotkey to the launcher alone, for as long as the object lives.
class KeyGrab : private Pinned {
public:
    /// Throws when another program holds the key, or when the desktop is not X11.
    explicit KeyGrab(Hotkey hotkey);
    ~KeyGrab();

private:
    static GdkFilterReturn on_root_event(GdkXEvent* native, GdkEvent* event, gpointer self);

    Hotkey hotkey_;
    bool is_held_ = false;
};

}  // namespace qm::host::gtk
