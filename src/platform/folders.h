#pragma once

#include <optional>
#include <vector>

#include "base/paths.h"

// The user's known folders; nothing when the system cannot name one.
namespace qm::platform {

std::optional<fs::path> roaming_data_folder();
std::optional<fs::path> local_data_folder();
std::optional<fs::path> videos_folder();
std::optional<fs::path> profile_folder();

/// The roots of those drives from D: to H: that exist, in this order. Linux has none.
std::vector<fs::path> spare_drives();

}  // namespace qm::platform
