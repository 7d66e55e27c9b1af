#pragma once

#include "health/game_files.h"

namespace qm::health {

/// In light mode, switches off the heaviest Fabric mods unless another mod needs them. Otherwise switches
/// back on those that it switched off, and never one that the player did.
void apply_light_mode(const Instance& instance);

}  // namespace qm::health
