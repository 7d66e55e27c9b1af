#pragma once

#include "instances/instance.h"

namespace qm::instances {

/// Copies the picture into the instance's folder and makes it the icon at once.
Instance set_instance_icon(const InstanceId& id, const fs::path& picture);

}  // namespace qm::instances
