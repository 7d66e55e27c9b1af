#pragma once

#include "instances/instance.h"

// Tell Discord and OBS of a game. Neither can fail, and a program that is not running is not worth a log
// line.
namespace qm::integrations {

void integrations_game_started(const instances::Instance& instance, bool on_server);
void integrations_game_exited();

}  // namespace qm::integrations
