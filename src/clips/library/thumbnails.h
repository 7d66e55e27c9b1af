#pragma once

#include <vector>

#include "clips/library/library.h"

namespace qm::clips {

/// Queues those of the clips that have no thumbnail. Each that comes into being is announced as
/// "clips-thumb".
void request_thumbnails(const fs::path& clips_folder, const std::vector<ClipInfo>& clips);

/// One picture of sixteen frames side by side, made on first request.
fs::path clip_filmstrip(const fs::path& path);

}  // namespace qm::clips
