#pragma once

#include <functional>
#include <map>
#include <set>

#include "content/kinds.h"

// "content.json": what the launcher itself put into a game folder, and where it came from.
namespace qm::content {

constexpr std::string_view modrinth_source = "modrinth";
constexpr std::string_view curseforge_source = "curseforge";

struct Tracked {
    std::string source;
    std::string project_id;
    std::string version_id;
    std::string title;
    std::string icon_url;
    std::string kind;
    std::string version_number;
    /// Never offered an update.
    bool pinned = false;

    static void fields(auto& self, auto&& field) {
        field("source", self.source);
        field("projectId", self.project_id);
        field("versionId", self.version_id);
        field("title", self.title);
        field("iconUrl", self.icon_url);
        field("kind", self.kind);
        field("versionNumber", self.version_number);
        field("pinned", self.pinned);
    }
};

/// By `tracked_key`.
using TrackedFiles = std::map<std::string, Tracked>;

/// "mods/a.jar", whether the file is switched on or off.
std::string tracked_key(ContentKind kind, std::string_view file_name);

struct ContentFile {
    ContentKind kind;
    std::string name;
};

/// The file that "mods/a.jar" names. Nothing unless that is one plain name in the folder of a kind.
std::optional<ContentFile> content_file_at(std::string_view path);
/// Whether the key is that of a file in the mods folder.
bool is_mod_key(std::string_view key);

fs::path tracked_path(const InstanceId& instance);

/// A record that cannot be read is empty. A pack can bring its own record, so keys that `content_file_at`
/// refuses are left out.
TrackedFiles load_tracked(const InstanceId& instance);

/// As `load_tracked`, but a record that is there and cannot be read throws.
TrackedFiles read_tracked_strictly(const InstanceId& instance);

/// Reads, changes and writes the record under its lock.
void change_tracked(const InstanceId& instance, const std::function<void(TrackedFiles&)>& change);

/// Drops the entries whose file is gone, on or off. Never fails: an entry whose file cannot be checked stays,
/// and a record that cannot be read or written is left as it is, each with a warning in the log.
void prune_tracked_entries(const InstanceId& instance);

/// The entries whose file lies there switched on: what a pack made of the instance names.
TrackedFiles tracked_in_use(const InstanceId& instance);

/// The projects of the entries whose file is there, on or off: what an install need not bring again.
std::set<std::string> tracked_project_ids(const InstanceId& instance);

/// For the restore of a snapshot, which puts back the mods folder but not the packs: rewrites the record in
/// `archived` to hold its own entries of mods and the entries of the other kinds from `current`. A record
/// that cannot be understood counts as empty, and a copy of it is kept beside `archived`.
void settle_restored_record(const fs::path& archived, const fs::path& current);

}  // namespace qm::content
