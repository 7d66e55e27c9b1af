#pragma once

#include <vector>

#include "game/option_lines.h"
#include "health/optimizer/change.h"

namespace qm::health {

/// The lines of "options.txt" as (key, value), cut at the first ":"; a line without one is a key with an
/// empty value. A file that is missing, unreadable or not UTF-8 has no lines.
game::OptionLines read_game_options(const fs::path& file);

/// The options that ask more than a computer of this tier can give. One that the file lacks is never
/// proposed.
std::vector<OptimizeChange> plan_video_changes(const game::OptionLines& options, Tier tier);

/// How the player sees the value of an option: "Fancy", "60 FPS", "12 chunks".
std::string video_option_label(std::string_view key, std::string_view written);

/// Gives the first line of `text` with this key, as `read_game_options` reads it, the value, keeping every
/// other byte. False when there is none.
bool replace_option(std::string& text, std::string_view key, std::string_view value);

}  // namespace qm::health
