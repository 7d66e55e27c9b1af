#pragma once

#include "launch/game_process.h"

namespace qm::launch {

/// Waits for the game to end, does all that follows a game, and sends "game-exit". Never fails.
void run_game_watcher(const StartedGame& started);

}  // namespace qm::launch
