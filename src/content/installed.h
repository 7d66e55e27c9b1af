#pragma once

#include "content/kinds.h"

// What lies in an instance's content folders. A `file` is always one plain name in the folder of its kind.
namespace qm::content {

struct ContentEntry {
    /// With ".disabled" while it is switched off.
    std::string file;
    ContentKind kind = ContentKind::Mod;
    bool enabled = true;
    std::string title;
    std::string version;
    /// Like the next two, empty for a file that the launcher did not install.
    std::string icon_url;
    std::string source;
    std::string project_id;
    std::uint64_t size = 0;
    bool pinned = false;

    static void fields(auto& self, auto&& field) {
        field("file", self.file);
        field("kind", self.kind);
        field("enabled", self.enabled);
        field("title", self.title);
        field("version", self.version);
        field("iconUrl", self.icon_url);
        field("source", self.source);
        field("projectId", self.project_id);
        field("size", self.size);
        field("pinned", self.pinned);
    }
};

/// Mods, resource packs and shaders by title. Never fails.
std::vector<ContentEntry> list_installed_content(const InstanceId& instance);

/// Renames the file. One that is not there is no error; one whose other name is taken is refused.
void set_content_enabled(const InstanceId& instance, ContentKind kind, const std::string& file, bool enabled);

void remove_content(const InstanceId& instance, ContentKind kind, const std::string& file);

/// Does nothing for a file that the launcher did not install.
void set_pinned(const InstanceId& instance, ContentKind kind, const std::string& file, bool pinned);

/// Copies jars and zips into the folders of their kinds and answers how many; none at all is an error.
std::size_t add_local_files(const InstanceId& instance, const std::vector<fs::path>& paths);

}  // namespace qm::content
