#pragma once

#include "base/paths.h"

// What a launch does to the option files of a game folder.
namespace qm::game {

/// Gives a game that has no options yet those that skip its first-start screen.
void write_default_options(const fs::path& game_dir);

/// Switching on keeps the player's own values of the options that it sets; switching off puts them back.
void apply_recording_options(bool recording_mode, const fs::path& game_dir);

fs::path sodium_options_file(const fs::path& game_dir);

/// Gives an installed Sodium that has no options yet those that suit a processor with this many threads.
void tune_sodium_options(const fs::path& game_dir, unsigned threads);

}  // namespace qm::game
