#pragma once

#include "instances/instance.h"

// Tell Discord and OBS of a game.
namespace qm::integrations {

/// Never fails: the game matters. What OBS was asked for and did not do is logged and shown in a toast;
/// Discord that is not running is not worth a log line.
void integrations_game_started(const instances::Instance& instance, bool on_server);
/// Tries both, and then throws what failed, for the log of the game's exit. A program that is not running has
/// no recording to stop nor activity to clear.
void integrations_game_exited();

}  // namespace qm::integrations
