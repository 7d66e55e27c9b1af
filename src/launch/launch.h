#pragma once

#include <optional>
#include <string>

#include "instances/instance.h"

namespace qm::launch {

/// Installs whatever the instance lacks and starts its game; returns once that runs. `server` is an address
/// to join, or "world:" and the name of a world to open. Progress goes out under the instance's id.
void launch_instance(const instances::InstanceId& id, const std::optional<std::string>& server);

}  // namespace qm::launch
