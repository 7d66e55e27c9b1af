#pragma once

#include "instances/instance.h"

namespace qm::instances {

/// Puts a world backup or a snapshot back, after backing up what it replaces. After a failure, everything is
/// as it was. The caller sees to it that the instance's game is not running.
void restore_backup(const std::string& instance, const fs::path& file);

}  // namespace qm::instances
