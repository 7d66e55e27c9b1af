#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/paths.h"

// The product's own game mod, which ships in "resources" beside the program.
namespace qm::integrations {

/// The file of the build for this game version and loader, where there is one.
std::optional<std::string> qmod_jar_name(std::string_view game_version, std::string_view loader);

/// Whether a mods folder holds the Fabric API, or Quilt's edition of it, switched on.
bool has_fabric_api(const fs::path& mods);

}  // namespace qm::integrations
