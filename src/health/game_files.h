#pragma once

#include <optional>
#include <string>
#include <vector>

#include "instances/instance.h"

// What the health tools read of a game folder. What cannot be read is not there.
namespace qm::health {

using instances::Instance;
using instances::InstanceId;
using Texts = std::vector<std::string>;

fs::path mods_dir(const InstanceId& instance);

/// Sorted by name.
std::vector<fs::path> entries_of(const fs::path& folder);
/// The names that end in ".jar", which leaves out the mods that are switched off.
Texts list_jar_names(const fs::path& folder);

/// Nothing unless the file is UTF-8.
std::optional<std::string> try_read_text(const fs::path& file);

/// What the game logged in its last run.
std::string latest_log(const InstanceId& instance);
/// Its last 500 lines.
Texts latest_log_tail(const InstanceId& instance);

}  // namespace qm::health
