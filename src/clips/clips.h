#pragma once

#include "clips/settings.h"
#include "host/host.h"

// The clip module as a whole: its start and end, and the settings that reach into all of its parts.
namespace qm::clips {

/// Starts the recorder, paused, with its tray icon, hotkey and overlay window. Only on the window thread.
/// What was set up before a failure keeps working.
void init_clips(host::Host& host);

/// Lets the saves that are under way finish, then ends the capture.
void shut_down_clips();

/// Stores the settings, makes them take effect and answers them as stored. A hotkey that cannot be had is
/// refused, but only after everything is stored and in effect.
ClipsSettings clips_set_settings(ClipsSettings settings);

}  // namespace qm::clips
