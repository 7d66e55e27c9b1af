#pragma once

#include "app/modes.h"

namespace qm::app {

/// Installs and starts a game in a test instance, and prints whether it reached its menu or its world.
void game_selftest(const ModeArguments& arguments);

}  // namespace qm::app
