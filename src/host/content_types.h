#pragma once

#include <string_view>

#include "base/paths.h"

namespace qm::host {

/// By the file's extension.
std::string_view content_type_of(const fs::path& file);

/// Whether the name is that of a picture or a video. SVG does not count, since it can carry a script.
bool is_media_name(const fs::path& file);

}  // namespace qm::host
