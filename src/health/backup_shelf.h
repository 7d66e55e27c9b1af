#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "health/game_files.h"

namespace qm::health {

/// The backups of one tool for one instance: a folder for each run, named by its time, undone newest first.
/// A backup is on the shelf whole or not at all, whenever the launcher is killed.
class BackupShelf {
public:
    /// A folder without an entry named `essential` is no backup.
    BackupShelf(fs::path folder, std::string_view essential)
        : folder_{std::move(folder)}, essential_{to_path(essential)} {}

    std::optional<fs::path> newest() const;
    /// Oldest first.
    std::vector<fs::path> all() const;

    /// Lets `fill` write a new backup, and answers where it then lies.
    fs::path add(const std::function<void(const fs::path&)>& fill) const;

    /// Lets `restore` work from the newest backup, which stays for another try if that throws.
    void undo_newest(const std::function<void(const fs::path&)>& restore) const;

private:
    std::string next_name() const;

    fs::path folder_;
    fs::path essential_;
};

/// For an undo, which goes on without it: a file that cannot be deleted stays, with a warning in the log.
void delete_or_warn(const fs::path& file);

/// Held through a run or an undo, so that no backup catches the instance in the middle of another one.
[[nodiscard]] std::unique_lock<std::recursive_mutex> lock_undoable_changes(const InstanceId& instance);

}  // namespace qm::health
