#pragma once

#include "clips/recorder/recorder.h"

namespace qm::clips {

/// A dot in the state's colour inside a light ring, as the pixels of a tray icon.
std::vector<std::uint8_t> draw_tray_dot(RecorderState state);

/// Shows the tray icon for this state, with the language and the hotkey of the moment. Never waits.
void update_clips_tray(RecorderState state);

}  // namespace qm::clips
