#pragma once

#include "clips/ffmpeg.h"
#include "clips/recorder/replay_ring.h"

namespace qm::clips {

/// For an ffmpeg that reads a replay from its standard input and writes it as an MP4 file. Everything is
/// copied; a game track and a microphone track get their mix in front of them.
Arguments remux_arguments(const StreamLayout& layout, double mic_volume, const fs::path& output);

}  // namespace qm::clips
