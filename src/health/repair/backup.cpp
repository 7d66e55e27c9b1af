#include "health/repair/backup.h"

#include "base/files.h"
#include "content/kinds.h"
#include "content/placement.h"
#include "content/tracked.h"
#include "core/json_files.h"
#include "core/logger.h"
#include "health/backup_shelf.h"
#include "platform/file_manager.h"

namespace qm::health {
namespace {

using content::TrackedFiles;

constexpr Logger logger{"quelmar_client_lib::health"};

constexpr auto archives_folder = "mods";
constexpr auto entries_file = "content.json";

BackupShelf shelf_of(const InstanceId& instance) {
    return {instances::instance_dir(instance) / "repair-backups", archives_folder};
}

/// On or off. A folder that cannot be listed throws: taken for empty, it would be emptied by the undo.
std::vector<fs::path> mod_archives(const fs::path& folder) {
    std::vector<fs::path> archives;
    for (const auto& entry : list_folder(folder)) {
        const auto name = file_name_of(entry);
        if (is_file(entry) && (name.ends_with(".jar") || name.ends_with(".jar.disabled")))
            archives.push_back(entry);
    }
    return archives;
}

/// The keys of the record that the archives of the backup have.
std::set<std::string> keys_of(const std::vector<fs::path>& archives) {
    std::set<std::string> keys;
    for (const auto& archive : archives)
        keys.insert(content::tracked_key(content::ContentKind::Mod, file_name_of(archive)));
    return keys;
}

/// A backup never expires, so what was added since may be weeks of the player's own installs: it goes where
/// they can still get it back. What cannot be moved there stays, with a warning.
void move_to_trash_or_warn(const fs::path& file) {
    try {
        platform::move_to_recycle_bin(file);
    } catch (const std::exception& error) {
        logger.warn("{} was not moved to the trash: {}", to_text(file), error_text(error));
    }
}

/// A mod that the repair switched off, or the player since, and whose copy went back under its other name:
/// nothing is lost without it.
bool is_twin_of_restored(const fs::path& archive, const std::set<fs::path>& restored) {
    const auto name = file_name_of(archive);
    const auto twin = to_path(content::switched_name(name, content::is_switched_off(name)));
    if (!restored.contains(twin)) return false;
    const auto bytes = try_read_file(archive);
    return bytes && bytes == try_read_file(archive.parent_path() / twin);
}

/// The copies go back first, so that the mods folder never holds fewer mods than it did: on Windows a jar
/// that a running game holds open cannot be replaced, which stops the undo there and leaves the backup for
/// another try. What was added since goes to the trash; answers the names of the files that stayed all the
/// same.
std::vector<std::string> restore_archives(const std::vector<fs::path>& saved, const fs::path& mods) {
    std::set<fs::path> saved_names;
    for (const auto& copy : saved) {
        replace_with_copy(copy, mods / copy.filename(), Flush::Yes);
        saved_names.insert(copy.filename());
    }
    std::vector<fs::path> present;
    try {
        present = mod_archives(mods);
    } catch (const std::exception& error) {
        logger.warn("{}: nothing was deleted, the folder cannot be listed: {}", to_text(mods),
                    error_text(error));
    }
    std::vector<std::string> stayed;
    for (const auto& archive : present) {
        if (saved_names.contains(archive.filename())) continue;
        if (is_twin_of_restored(archive, saved_names)) {
            delete_or_warn(archive);
        } else {
            move_to_trash_or_warn(archive);
        }
        if (std::error_code error; fs::exists(archive, error) || error)
            stayed.push_back(file_name_of(archive));
    }
    return stayed;
}

/// Nothing when the record is there but cannot be read: taken for empty, it would wipe the mods' entries at
/// the undo, when it may have become readable again.
std::optional<TrackedFiles> mod_entries(const InstanceId& instance) {
    try {
        auto entries = content::read_tracked_strictly(instance);
        std::erase_if(entries, [](const auto& entry) { return !content::is_mod_key(entry.first); });
        return entries;
    } catch (const std::exception& error) {
        logger.warn("{}: the record of the mods was not kept: {}", instance.text(), error_text(error));
        return std::nullopt;
    }
}

/// A mod that the repair replaced by another version takes its old name back wherever the new one stands.
content::NewNames names_put_back(const TrackedFiles& record, const TrackedFiles& saved,
                                 const std::set<std::string>& restored) {
    content::NewNames names;
    for (const auto& current : record) {
        const auto file = content::content_file_at(current.first);
        if (!file || file->kind != content::ContentKind::Mod || restored.contains(current.first)) continue;
        for (const auto& [key, entry] : saved) {
            const auto old_file = content::content_file_at(key);
            if (old_file && restored.contains(key) && !entry.project_id.empty() &&
                entry.project_id == current.second.project_id)
                names.push_back({file->name, old_file->name});
        }
    }
    return names;
}

/// The mods come first: an undo that stopped for their record would be made again and again, and stop there.
/// The archives that the backup put back take its entries; one that stays without being in it, because it
/// could not be deleted, keeps its own, and the prune drops those of the files that are gone.
void restore_entries(const InstanceId& instance, const fs::path& saved_file,
                     const std::set<std::string>& restored) {
    if (!is_file(saved_file)) return;
    try {
        const auto saved = from_json<TrackedFiles>(read_file_checked(saved_file));
        content::NewNames old_names;
        content::change_tracked(instance, [&](TrackedFiles& record) {
            old_names = names_put_back(record, saved, restored);
            std::erase_if(record, [&](const auto& entry) { return restored.contains(entry.first); });
            record.insert(saved.begin(), saved.end());
        });
        content::name_new_files(instance, old_names);
    } catch (const std::exception& error) {
        logger.warn("{}: the record of the mods was not restored: {}", instance.text(), error_text(error));
    }
}

}  // namespace

bool has_repair_backup(const InstanceId& instance) {
    return shelf_of(instance).newest().has_value();
}

void back_up_mods(const InstanceId& instance) {
    shelf_of(instance).add([&](const fs::path& backup) {
        fs::create_directory(backup / archives_folder);
        for (const auto& archive : mod_archives(mods_dir(instance))) {
            fs::copy_file(archive, backup / archives_folder / archive.filename());
        }
        if (const auto entries = mod_entries(instance))
            write_json(backup / entries_file, to_json(*entries), Flush::No);
    });
}

std::vector<std::string> restore_mods(const InstanceId& instance) {
    std::vector<std::string> stayed;
    shelf_of(instance).undo_newest([&](const fs::path& backup) {
        const auto saved = mod_archives(backup / archives_folder);
        stayed = restore_archives(saved, mods_dir(instance));
        restore_entries(instance, backup / entries_file, keys_of(saved));
        content::prune_tracked_entries(instance);
    });
    return stayed;
}

}  // namespace qm::health
