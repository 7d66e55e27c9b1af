#pragma once

#include "core/work_notes.h"
#include "instances/instance.h"

// The set of instances: making, listing, copying and removing them.
namespace qm {
class InstanceWork;
}

namespace qm::instances {

/// Gives a new record its id, creation time and folders, and stores it. An empty loader becomes "vanilla".
/// `work`, if any, names the instance before its folder is made, so that no delete comes between.
Instance init_instance(Instance instance, InstanceWork* work = nullptr);

/// A new instance that is still being filled. It stays however this object ends, but if the launcher ends
/// first, half a modpack must not pass for a whole one: see `remove_interrupted_instances`.
class UnfinishedInstance {
public:
    explicit UnfinishedInstance(Instance draft, InstanceWork* work = nullptr);

    const Instance& record() const { return record_; }

private:
    std::optional<WorkNote> note_;
    Instance record_;
};

/// Removes those that an earlier run left unfinished, unless they have been played or hold a world.
void remove_interrupted_instances();

/// The most recently created or played first. Folders without a sound record are left out.
std::vector<Instance> load_all_instances();

/// Takes over what the player can edit; the rest stays as it is stored. A blank name is refused.
Instance update_instance(const Instance& edited);

/// A copy with everything in it, never played. It appears whole or not at all.
Instance duplicate_instance(const InstanceId& id);

/// Removes the folder with its worlds; the backups stay. An id without a folder is no error.
void remove_instance_dir(const std::string& id);

/// The game folder or a folder below it, made if it is missing.
fs::path instance_path(const InstanceId& id, const std::optional<std::string>& sub);

/// Lays `source` over `target`, replacing files of the same name. Links are copied as links.
void copy_dir_all(const fs::path& source, const fs::path& target);

/// Lays a folder over the game folder. Does nothing when `source` is not a real folder.
void copy_into_game_dir(const fs::path& source, const InstanceId& id);

}  // namespace qm::instances
