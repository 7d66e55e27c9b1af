#pragma once

#include <cstdint>
#include <optional>

#include "base/paths.h"

namespace qm::clips {

struct Mp4Probe {
    /// In seconds.
    double duration = 0;
    std::uint32_t audio_tracks = 0;
    bool has_video = false;
    bool is_hevc = false;
};

/// Reads the movie box alone. Nothing when the file is unreadable or has none.
std::optional<Mp4Probe> probe_mp4(const fs::path& file);

}  // namespace qm::clips
