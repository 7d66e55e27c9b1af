/*
 * Zips single worlds and snapshots of an instance into stamped archives, and lists, finds and
 * deletes them. Both kinds go through write_backup, which picks a free name under the backup lock.
 * There is no index: list_backups reads label and time back out of the file names with describe,
 * so the format written and the patterns that parse it must change together. A delete looks its
 * path up in that same listing first.
 */
#include "instances/backups.h"

#include <re2/re2.h>

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "core/data_dir.h"
#include "core/instance_work.h"
#include "core/json_files.h"
#include "core/language.h"
#include "instances/archives.h"
#include "instances/listing.h"
#include "instances/worlds.h"

namespace qm::instances {
namespace {

fs::path folder_of(const InstanceId& instance, BackupKind kind) {
    return backups_dir(instance) / (kind == BackupKind::World ? "worlds" : "snapshots");
}

std::string backup_stamp(WallClock::time_point time) {
    return format_local_time("%Y-%m-%d_%H-%M-%S", time);
}

fs::path write_backup(const InstanceId& instance, BackupKind kind, std::string_view label,
                      const std::vector<ArchiveItem>& items) {
    // Must stay recursive: a restore already holds it when it makes its own backup of the present
    // state.
    const std::lock_guard lock{backup_lock(instance)};
    // Stamps are precise to the second, so a taken name moves the time on: if one ending in
    // 10-00-59 exists, 10-01-00 is tried next. Check and write share the lock, so two backups
    // can't settle on the same name.
    for (auto time = WallClock::now();; time += 1s) {
        auto archive =
            child_path(folder_of(instance, kind), fmt::format("{}__{}.zip", label, backup_stamp(time)));
        if (path_exists(archive)) continue;
        zip_directory(items, archive);
        return archive;
    }
}

/// What a killed launcher left behind: the staged file, or the zip library's own temporary beside it.
bool is_unfinished(const fs::path& file) {
    return extension_of(file) == "part" || is_staged(file.stem());
}

BackupFile describe(const fs::path& file, BackupKind kind) {
    // A world's name may hold "__" itself, so the cut is made before the stamp wherever there is one.
    static const RE2 stamped{R"((?s)(.*)__(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d.*?)(?:\.zip)*)"};
    // For names without a proper stamp: "a__b.zip" gives the label "a" and "b" as created, while
    // "a.zip" gives "a" and leaves created empty.
    static const RE2 any{R"((?s)(.*?)(?:__(.*?))?(?:\.zip)*)"};
    BackupFile backup{.file = file, .kind = kind, .size = size_of_file(file).value_or(0)};
    const auto name = file_name_of(file);
    if (!RE2::FullMatch(name, stamped, &backup.label, &backup.created)) {
        RE2::FullMatch(name, any, &backup.label, &backup.created);
    }
    return backup;
}

}  // namespace

fs::path backups_dir(const InstanceId& instance) {
    return child_path(data_dir() / "backups", instance.text());
}

fs::path make_world_backup(const std::string& instance, const std::string& world) {
    const InstanceWork work{instance, {"záloha světa", "a world backup"}};
    if (!is_plain_name(instance) || !is_plain_name(world) ||
        !is_folder(child_path(saves_dir(instance), world))) {
        throw Refusal{tr("Svět {} neexistuje", "World {} doesn't exist", world)};
    }
    // Inside the archive the folder bears the world's name, which is also the label; a restore
    // expects and strips exactly that prefix.
    return write_backup(instance, BackupKind::World, world,
                        {{child_path(saves_dir(instance), world), world}});
}

fs::path write_snapshot(const InstanceId& instance, std::string_view label) {
    const InstanceWork work{instance.text(), {"záloha instance", "a backup of the instance"}};
    if (!is_folder(instance_dir(instance))) refuse_missing_instance(instance.text());
    std::vector<ArchiveItem> items;
    for (const auto* name : snapshot_items) items.push_back({game_dir(instance) / name, name});
    // The record lies at the top of the archive under its own file name, where a restore looks for
    // it.
    items.push_back({instance_file(instance), file_name_of(instance_file(instance))});
    return write_backup(instance, BackupKind::Snapshot, label, items);
}

std::vector<BackupFile> list_backups(const std::string& instance) {
    if (!is_plain_name(instance)) return {};
    std::vector<BackupFile> backups;
    for (const auto kind : {BackupKind::World, BackupKind::Snapshot}) {
        for (const auto& entry : list_folder_quietly(folder_of(instance, kind))) {
            if (!is_unfinished(entry)) backups.push_back(describe(entry, kind));
        }
    }
    // Stamps run from year to second at fixed width, so descending text order is newest first. On
    // equal stamps worlds stay ahead of snapshots.
    std::ranges::stable_sort(backups, std::greater{}, &BackupFile::created);
    return backups;
}

BackupFile find_backup(const std::string& instance, const fs::path& file) {
    const auto backups = list_backups(instance);
    const auto found = std::ranges::find(backups, file, &BackupFile::file);
    if (found == backups.end()) throw Refusal{tr("Záloha neexistuje", "That backup doesn't exist")};
    return *found;
}

void delete_backup(const std::string& instance, const fs::path& file) {
    fs::remove(find_backup(instance, file).file);
}

std::recursive_mutex& backup_lock(const InstanceId& instance) {
    return store_lock(backups_dir(instance));
}

}  // namespace qm::instances
