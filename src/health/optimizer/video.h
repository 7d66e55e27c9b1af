#pragma once

#include <vector>

#include "game/option_lines.h"
#include "health/optimizer/change.h"

namespace qm::health {

/// The options that ask more than a computer of this tier can give. One that the file lacks is never
/// proposed.
std::vector<OptimizeChange> plan_video_changes(const game::OptionLines& options, Tier tier);

/// Gives the first line of `text` with this key the value, keeping every other byte. False when there is
/// none.
bool replace_option(std::string& text, std::string_view key, std::string_view value);

}  // namespace qm::health
