#pragma once

#include <functional>

#include "instances/instance.h"

namespace qm::instances {

/// A store of the game folder that a snapshot holds but does not simply put back, since it also tells of
/// folders that the snapshot leaves as they are. `settle` rewrites the archived copy from itself and the
/// current store, under the current store's lock, before the copy takes the store's place.
struct SettledStore {
    /// In the game folder.
    fs::path store;
    std::function<void(const fs::path& archived, const fs::path& current)> settle;
};

/// Puts a world backup or a snapshot back, after backing up what it replaces. After a failure, everything is
/// as it was. The caller sees to it that the instance's game is not running.
void restore_backup(const std::string& instance, const fs::path& file, const SettledStore& settled = {});

}  // namespace qm::instances
