#pragma once

#include <string>

#include "base/json.h"
#include "core/events.h"

namespace qm::game {

std::string asset_index_name(const Json& version);

/// Downloads the missing sounds, languages and pictures of a merged version. Answers the folder in which
/// this version looks for them: old ones want copies under their names.
fs::path resolve_assets(const Json& version, const fs::path& game_dir, const ProgressTask& progress);

}  // namespace qm::game
