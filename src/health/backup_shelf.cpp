#include "health/backup_shelf.h"

#include <algorithm>

#include "base/error.h"
#include "base/files.h"
#include "core/json_files.h"
#include "core/language.h"
#include "core/logger.h"

namespace qm::health {
namespace {

constexpr Logger logger{"quelmar_client_lib::health"};

}  // namespace

std::optional<fs::path> BackupShelf::newest() const {
    auto backups = all();
    if (backups.empty()) return std::nullopt;
    return std::move(backups.back());
}

std::vector<fs::path> BackupShelf::all() const {
    auto backups = entries_of(folder_);
    std::erase_if(
        backups, [&](const fs::path& entry) { return is_staged(entry) || !path_exists(entry / essential_); });
    return backups;
}

// The name must sort last even for a second run within one second, or after the clock was set back.
std::string BackupShelf::next_name() const {
    auto name = std::max(format_local_time("%Y%m%d-%H%M%S"), file_name_of(newest().value_or(fs::path{})));
    while (path_exists(folder_ / to_path(name))) name += '+';
    return name;
}

fs::path BackupShelf::add(const std::function<void(const fs::path&)>& fill) const {
    for (const auto& entry : entries_of(folder_)) {
        if (is_staged(entry)) remove_quietly(entry);
    }
    StagedFolder staged{folder_ / to_path(next_name())};
    fill(staged.path());
    staged.commit();
    return staged.target();
}

void BackupShelf::undo_newest(const std::function<void(const fs::path&)>& restore) const {
    const auto backup = newest();
    if (!backup) throw ErrorChain{tr("Není co vrátit", "Nothing to undo")};
    restore(*backup);
    // It leaves the shelf in one step, since a half-deleted backup would look like a whole one.
    const StagedFile discarded{*backup};
    fs::rename(*backup, discarded.path());
}

void delete_or_warn(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) logger.warn("{} was not deleted: {}", to_text(file), error.message());
}

std::unique_lock<std::recursive_mutex> lock_undoable_changes(const InstanceId& instance) {
    return std::unique_lock{store_lock(mods_dir(instance))};
}

}  // namespace qm::health
