#pragma once

#include <cstdint>
#include <string>

#include "base/clock.h"
#include "base/paths.h"

// A clip's pictures are named after its size and time, so they follow it through a renaming and a changed
// clip gets new ones.
namespace qm::clips {

struct FileStamp {
    std::uint64_t size = 0;
    WallClock::time_point modified;
};

/// Throws unless the path leads to a regular file.
FileStamp stamp_of(const fs::path& clip);

/// Sixteen hexadecimal digits, the same on every machine.
std::string clip_thumb_key(const FileStamp& stamp);

fs::path clip_thumb_path(const fs::path& clips_folder, const FileStamp& stamp);
fs::path clip_strip_path(const fs::path& clips_folder, const FileStamp& stamp);

}  // namespace qm::clips
