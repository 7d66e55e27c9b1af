#pragma once

#include "core/events.h"
#include "core/settings.h"
#include "instances/instance.h"

namespace qm::launch {

/// Gives a Fabric or Quilt instance the API mod that nearly all its mods need. Without a network the game
/// starts as it is.
void ensure_loader_api(const instances::Instance& instance, const ProgressTask& progress);

/// Puts the product's mod into the instance, or takes it out where it is unwanted or cannot run, and writes
/// the files that tell it the player's settings and how to reach the bridge.
void set_up_product_mod(const instances::Instance& instance, const Settings& settings);

}  // namespace qm::launch
