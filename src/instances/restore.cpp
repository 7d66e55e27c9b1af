#include "instances/restore.h"

#include "base/files.h"
#include "base/zip_reader.h"
#include "core/exchange.h"
#include "core/json_files.h"
#include "core/language.h"
#include "instances/backups.h"
#include "instances/worlds.h"

namespace qm::instances {
namespace {

/// Unpacks what lies below `prefix` into `folder`. An archive that holds anything else, or nothing, fails.
void unpack(const fs::path& archive, const std::string& prefix, const fs::path& folder) {
    with_context(tr("Zálohu se nepodařilo rozbalit", "Couldn't unpack the backup"), [&] {
        const ZipReader reader{archive};
        for (const auto& entry : reader.entries()) {
            if (!entry.name.starts_with(prefix)) fail("unexpected entry \"{}\"", entry.name);
            if (entry.is_folder()) continue;
            reader.extract(entry, descendant_path(folder, entry.name.substr(prefix.size())));
        }
        if (fs::is_empty(folder)) fail("the archive is empty");
    });
}

void restore_world(const InstanceId& instance, const BackupFile& backup) {
    // Unpack first: a damaged archive must not cost the player the world they have.
    StagedFolder staged{child_path(saves_dir(instance), backup.label)};
    unpack(backup.file, backup.label + "/", staged.path());
    if (path_exists(staged.target())) make_world_backup(instance.text(), backup.label);
    staged.commit();
}

/// The record of the snapshot, with the identity and the history of the instance as it is now.
void take_over_record(Instance& current, Instance archived) {
    archived.id = current.id;
    archived.created = current.created;
    archived.last_played = current.last_played;
    archived.playtime_secs = current.playtime_secs;
    current = std::move(archived);
}

void restore_snapshot(const InstanceId& instance, const BackupFile& backup, const SettledStore& settled) {
    const StagedFolder unpacked{game_dir(instance)};
    unpack(backup.file, "", unpacked.path());
    const auto record =
        from_json<Instance>(read_file_checked(unpacked.path() / instance_file(instance).filename()));
    flush_tree(unpacked.path());
    write_snapshot(instance, snapshot_label::before_restore);

    fs::create_directories(game_dir(instance));
    // The instance's record before the settled store, in the order in which everything else takes both.
    const std::lock_guard record_held{instance_lock(instance)};
    std::unique_lock<std::recursive_mutex> settled_held;
    if (settled.settle) {
        const auto archived = unpacked.path() / settled.store.lexically_relative(game_dir(instance));
        settled_held = std::unique_lock{store_lock(settled.store)};
        fs::create_directories(archived.parent_path());
        settled.settle(archived, settled.store);
    }
    std::vector<Replacement> replacements;
    for (const auto* item : snapshot_items) {
        const auto current = game_dir(instance) / item;
        const auto archived = unpacked.path() / item;
        // A folder that the archive lacks was empty then. Options from later are better than none.
        if (!path_exists(archived) && !is_folder(current)) continue;
        if (!path_exists(archived)) fs::create_directory(archived);
        replacements.push_back({current, archived});
    }
    exchange_with_record(replacements, instance_file(instance), [&] {
        change_instance(instance, [&](Instance& current) { take_over_record(current, record); });
    });
}

}  // namespace

void restore_backup(const std::string& instance, const fs::path& file, const SettledStore& settled) {
    const auto backup = find_backup(instance, file);
    const std::lock_guard lock{backup_lock(instance)};
    if (!is_folder(instance_dir(instance))) refuse_missing_instance(instance);
    if (backup.kind == BackupKind::World) {
        restore_world(instance, backup);
    } else {
        restore_snapshot(instance, backup, settled);
    }
}

}  // namespace qm::instances
