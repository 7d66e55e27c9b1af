#pragma once

#include <array>
#include <mutex>
#include <string_view>

#include "instances/instance.h"

// An archive's name, "<label>__<local time>.zip", is the only record of when and why it was made.
namespace qm::instances {

enum class BackupKind { World, Snapshot };

inline auto names_of(BackupKind) {
    return std::array{std::pair{BackupKind::World, "world"}, std::pair{BackupKind::Snapshot, "snapshot"}};
}

struct BackupFile {
    fs::path file;
    BackupKind kind = BackupKind::World;
    /// The world's name, or why the snapshot was taken.
    std::string label;
    /// The stamp as the name has it.
    std::string created;
    std::uint64_t size = 0;

    static void fields(auto& self, auto&& field) {
        field("file", self.file);
        field("kind", self.kind);
        field("label", self.label);
        field("created", self.created);
        field("size", self.size);
    }
};

namespace snapshot_label {
inline constexpr std::string_view by_hand = "rucni";
inline constexpr std::string_view before_restore = "pred-obnovou";
inline constexpr std::string_view before_update = "pred-aktualizaci";
}  // namespace snapshot_label

/// What a snapshot holds of the game folder, besides the instance's record.
inline constexpr std::array snapshot_items{"mods", "config", ".quelmar", "options.txt"};

fs::path backups_dir(const InstanceId& instance);

/// Both block until the archive is on the disk, and answer its path. No archive ever replaces another.
fs::path make_world_backup(const std::string& instance, const std::string& world);
fs::path write_snapshot(const InstanceId& instance, std::string_view label);

/// The newest first. Never fails.
std::vector<BackupFile> list_backups(const std::string& instance);

/// The backup that a page names by its `file`; refuses any other path.
BackupFile find_backup(const std::string& instance, const fs::path& file);

void delete_backup(const std::string& instance, const fs::path& file);

/// Held while an instance's backups are written or restored, so that none sees a half-restored state.
std::recursive_mutex& backup_lock(const InstanceId& instance);

}  // namespace qm::instances
