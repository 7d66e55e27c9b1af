#include "app/commands/areas.h"
#include "app/create_instance.h"
#include "content/tracked.h"
#include "core/instance_work.h"
#include "game/running_games.h"
#include "instances/backups.h"
#include "instances/icon.h"
#include "instances/last_place.h"
#include "instances/media.h"
#include "instances/restore.h"
#include "instances/servers/ping.h"
#include "instances/servers/saved.h"
#include "instances/store.h"
#include "instances/worlds.h"

namespace qm::app {
namespace {

using namespace instances;

fs::path snapshot_instance(const InstanceId& instance) {
    return write_snapshot(instance, snapshot_label::by_hand);
}

// Nor may the game start on a half-restored instance.
void restore_unless_playing(const std::string& instance, const fs::path& file) {
    const game::ClosedGameClaim claim{instance, game::restoring};
    // The snapshot's mods take their entries back; the packs, which it does not hold, keep theirs.
    restore_backup(instance, file, {content::tracked_path(instance), content::settle_restored_record});
}

// A game holds its files open, and would go on writing its world into a folder that is gone. Nor may any
// other work write into it: it would bring back a folder that no list shows.
void delete_unless_busy(const std::string& id) {
    const game::ClosedGameClaim claim{id, game::deleting};
    const NoWorkOnInstance no_work{id};
    remove_instance_dir(id);
}

// On Windows the copy would stop at the world that the game holds locked, and elsewhere copy it half saved.
Instance duplicate_unless_playing(const InstanceId& id) {
    const game::ClosedGameClaim claim{id.text(), game::copying};
    return duplicate_instance(id);
}

}  // namespace

void add_instance_commands(CommandTable& table) {
    table.serial("list_instances", {}, load_all_instances);
    table.serial("get_instance", {"id"}, load_instance);
    table.serial("update_instance", {"instance"}, update_instance);
    table.serial("set_instance_icon", {"id", "path"}, set_instance_icon);
    table.serial("instance_path", {"id", "sub"}, instance_path);
    table.task("instance_last_place", {"id"}, instance_last_place);
    table.task("create_instance", {"instance", "packs", "optimize"}, create_instance);
    table.task("duplicate_instance", {"id"}, duplicate_unless_playing);
    table.task("delete_instance", {"id"}, delete_unless_busy);

    table.task("list_worlds", {"instance"}, read_worlds);
    table.task("backup_world", {"instance", "world"}, make_world_backup);
    table.task("snapshot_instance", {"instance"}, snapshot_instance);
    table.task("restore_backup", {"instance", "file"}, restore_unless_playing);
    table.serial("list_backups", {"instance"}, list_backups);
    table.serial("delete_backup", {"instance", "file"}, delete_backup);

    table.task("list_media", {"kind"}, list_media);
    table.serial("delete_media", {"path"}, delete_media);

    table.serial("list_servers", {}, load_servers);
    table.serial("save_server", {"server"}, save_server);
    table.serial("remove_server", {"id"}, remove_server);
    table.task("ping_server", {"address"}, ping_server);
}

}  // namespace qm::app
