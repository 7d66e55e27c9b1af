#include "instances/restore.h"

#include <ranges>

#include "base/files.h"
#include "base/zip_reader.h"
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

/// Renames that are taken back, the last first, unless they are kept.
class Renames {
public:
    ~Renames() {
        std::error_code ignored;
        for (const auto& [from, to] : done_ | std::views::reverse) fs::rename(to, from, ignored);
    }

    void move_if_present(const fs::path& from, const fs::path& to) {
        if (!path_exists(from)) return;
        fs::rename(from, to);
        done_.emplace_back(from, to);
    }
    void keep() { done_.clear(); }

private:
    std::vector<std::pair<fs::path, fs::path>> done_;
};

/// The record of the snapshot, with the identity and the history of the instance as it is now.
void take_over_record(Instance& current, Instance archived) {
    archived.id = current.id;
    archived.created = current.created;
    archived.last_played = current.last_played;
    archived.playtime_secs = current.playtime_secs;
    current = std::move(archived);
}

void restore_snapshot(const InstanceId& instance, const BackupFile& backup) {
    const StagedFolder unpacked{game_dir(instance)};
    unpack(backup.file, "", unpacked.path());
    const auto record =
        from_json<Instance>(read_file_checked(unpacked.path() / instance_file(instance).filename()));
    flush_tree(unpacked.path());
    write_snapshot(instance, snapshot_label::before_restore);

    const StagedFolder replaced{game_dir(instance)};
    fs::create_directories(game_dir(instance));
    Renames renames;
    for (const auto* item : snapshot_items) {
        const auto current = game_dir(instance) / item;
        const auto archived = unpacked.path() / item;
        // A folder that the archive lacks was empty then. Options from later are better than none.
        if (!path_exists(archived) && !is_folder(current)) continue;
        if (!path_exists(archived)) fs::create_directory(archived);
        renames.move_if_present(current, replaced.path() / item);
        renames.move_if_present(archived, current);
    }
    change_instance(instance, [&](Instance& current) { take_over_record(current, record); });
    renames.keep();
}

}  // namespace

void restore_backup(const std::string& instance, const fs::path& file) {
    const auto backup = find_backup(instance, file);
    const std::lock_guard lock{backup_lock(instance)};
    if (!is_folder(instance_dir(instance))) refuse_missing_instance(instance);
    if (backup.kind == BackupKind::World) {
        restore_world(instance, backup);
    } else {
        restore_snapshot(instance, backup);
    }
}

}  // namespace qm::instances
