/*
 * Keeps what is needed to take an optimizer run back: copies of files that the run overwrites, and
 * a JSON record of the jars it installed or switched off. The constructor puts a backup on the
 * instance's shelf, and `note_installed` and `disable` rewrite its record as the run goes on.
 * `restore_newest` reads that record and reverses the steps, and `rename_mods` keeps the records
 * in line with jars that get new names. Undo and renaming work from disk alone, without the object
 * that made the backup.
 */
#include "health/optimizer/backup.h"

#include <algorithm>

#include "base/files.h"
#include "content/tracked.h"
#include "core/json_files.h"
#include "core/logger.h"
#include "game/game_options.h"
#include "game/option_lines.h"
#include "health/actions.h"
#include "health/backup_shelf.h"

namespace qm::health {
namespace {

constexpr Logger logger{"quelmar_client_lib::health"};
constexpr auto record_file = "backup.json";

BackupShelf shelf_of(const InstanceId& instance) {
    return {instances::instance_dir(instance) / "optimize-backups", record_file};
}

/// Where a backup keeps its copy of a file.
fs::path copy_in(const fs::path& backup, const fs::path& file) {
    // Copies are told apart by file name alone, so two files saved in one backup must not share a
    // name.
    return backup / file.filename();
}

/// False when there is no such file.
bool save_file(const fs::path& backup, const fs::path& file) {
    if (!is_file(file)) return false;
    replace_with_copy(file, copy_in(backup, file), Flush::Yes);
    return true;
}

void restore_file(const fs::path& backup, const fs::path& file) {
    replace_with_copy(copy_in(backup, file), file, Flush::Yes);
}

std::vector<fs::path> mods_named(const InstanceId& instance, const Texts& names) {
    std::vector<fs::path> mods;
    for (const auto& name : names) {
        // The names come from a file on disk and become paths to rename or delete, so one that is
        // not a plain name is skipped.
        if (is_plain_name(name)) mods.push_back(child_path(mods_dir(instance), name));
    }
    return mods;
}

/// `fs::exists` throws for a file that cannot be checked: taken for absent, it would leave the mod switched
/// off while the undo answered that it was done.
void enable_again(const fs::path& backup, const fs::path& mod) {
    const auto twin = disabled_twin(mod);
    const bool replaced_a_twin = is_file(copy_in(backup, twin));
    // With both files there, an earlier try at this undo has already put each in its place.
    if (replaced_a_twin && fs::exists(mod) && fs::exists(twin)) return;
    // The rename must come first. It frees the switched-off name for the older file, which would
    // otherwise overwrite the very mod that is to come back. If the twin is already gone, only the
    // older file is left to restore.
    if (fs::exists(twin)) fs::rename(twin, mod);
    if (replaced_a_twin) restore_file(backup, twin);
}

/// False when none of them changed.
bool rename(Texts& mods, const content::NewNames& names) {
    bool changed = false;
    for (auto& mod : mods) {
        // Each entry is looked up once, so with a to b and b to c in `names`, "a" becomes "b" and
        // not "c".
        const auto new_name = std::ranges::find(names, mod, &content::NewName::before);
        if (new_name == names.end()) continue;
        mod = new_name->after;
        changed = true;
    }
    return changed;
}

}  // namespace

OptimizeBackup::OptimizeBackup(const Instance& instance) : record_{.ram_mb = instance.ram_mb} {
    const auto game_folder = instances::game_dir(instance.id);
    folder_ = shelf_of(instance.id).add([&](const fs::path& backup) {
        record_.had_options = save_file(backup, game::options_file(game_folder));
        record_.had_sodium = save_file(backup, game::sodium_options_file(game_folder));
        // Written last, once both flags are known. It takes `backup` and not `folder_`, which is
        // not set until `add` returns.
        write_record(backup);
    });
}

void OptimizeBackup::write_record(const fs::path& folder) const {
    write(folder, record_);
}

void OptimizeBackup::write(const fs::path& folder, const Record& record) {
    replace_file(folder / record_file, pretty_json(to_json<OrderedJson>(record)));
}

void OptimizeBackup::note_installed(Texts file_names) {
    // Replaces the list instead of adding to it, so a run must pass all its new jars in one call.
    record_.installed_files = std::move(file_names);
    write_record(folder_);
}

void OptimizeBackup::disable(const fs::path& mod) {
    // The rename replaces a file that already has the switched-off name, so that file is copied
    // first. The mod enters the record only after the rename has worked.
    save_file(folder_, disabled_twin(mod));
    fs::rename(mod, disabled_twin(mod));
    record_.disabled_files.push_back(file_name_of(mod));
    write_record(folder_);
}

bool OptimizeBackup::exists(const InstanceId& instance) {
    return shelf_of(instance).newest().has_value();
}

void OptimizeBackup::restore_newest(const InstanceId& instance) {
    shelf_of(instance).undo_newest([&](const fs::path& backup) {
        const auto record = from_json<Record>(read_file_checked(backup / record_file));
        // Switching on comes before deleting for the sake of a jar on both lists: "x.jar",
        // installed and then switched off, is "x.jar.disabled" until this loop renames it, and the
        // next loop could not find it.
        for (const auto& mod : mods_named(instance, record.disabled_files)) enable_again(backup, mod);
        // A mod that a running game holds open on Windows must not keep the options and the memory from
        // coming back.
        for (const auto& mod : mods_named(instance, record.installed_files)) delete_or_warn(mod);
        content::prune_tracked_entries(instance);

        const auto game_folder = instances::game_dir(instance);
        // An option file that did not exist when the run began has no copy, and is left as it is
        // now.
        if (record.had_options) restore_file(backup, game::options_file(game_folder));
        if (record.had_sodium) restore_file(backup, game::sodium_options_file(game_folder));
        // An empty value is put back too, so an instance without its own memory setting has none
        // again.
        instances::change_instance(instance, [&](Instance& stored) { stored.ram_mb = record.ram_mb; });
    });
}

void OptimizeBackup::rename_mods(const InstanceId& instance, const content::NewNames& names) {
    try {
        const auto lock = lock_undoable_changes(instance);
        for (const auto& backup : shelf_of(instance).all()) {
            // The inner `try` lets the other backups go on after one fails. The outer one catches
            // a failed lock or listing.
            try {
                auto record = from_json<Record>(read_file_checked(backup / record_file));
                // Stored first because `||` would skip the second call once the first list had
                // changed, leaving old names in it.
                const bool installed = rename(record.installed_files, names);
                if (rename(record.disabled_files, names) || installed) write(backup, record);
            } catch (const std::exception& error) {
                logger.warn("{} keeps the mods' old names: {}", to_text(backup), error_text(error));
            }
        }
    } catch (const std::exception& error) {
        logger.warn("{}: the optimizer's backups keep the mods' old names: {}", instance.text(),
                    error_text(error));
    }
}

}  // namespace qm::health
