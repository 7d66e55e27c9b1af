#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/paths.h"

// For lists that show what they can: none of these throws.
namespace qm::instances {

/// The entries by name; none for a folder that cannot be read.
std::vector<fs::directory_entry> list_folder_quietly(const fs::path& folder);

/// The bytes of all files in and below the folder, without following links.
std::uint64_t folder_size(const fs::path& folder);

/// In Unix seconds; 0 when the time cannot be read or lies before 1970.
std::int64_t modified_seconds(const fs::path& path);

/// The path that changed last; of equal ones, the later in the list.
std::optional<fs::path> newest_of(const std::vector<fs::path>& paths);

}  // namespace qm::instances
