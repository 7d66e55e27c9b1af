#pragma once

#include "instances/instance.h"

// What players record in their instances.
namespace qm::instances {

struct MediaItem {
    std::string instance;
    std::string instance_name;
    fs::path path;
    std::string name;
    /// "screenshot", "replay" or "video".
    std::string kind;
    std::uint64_t size = 0;
    /// In Unix seconds.
    std::int64_t modified = 0;
    /// Like `world`, known for replays only.
    std::optional<std::uint64_t> duration_secs;
    std::string world;

    static void fields(auto& self, auto&& field) {
        field("instance", self.instance);
        field("instanceName", self.instance_name);
        field("path", self.path);
        field("name", self.name);
        field("kind", self.kind);
        field("size", self.size);
        field("modified", self.modified);
        field("durationSecs", self.duration_secs);
        field("world", self.world);
    }
};

/// The files of one kind in all instances, the newest first.
std::vector<MediaItem> list_media(const std::string& kind);

/// Deletes one file for good, provided that it lies in an instance.
void delete_media(const fs::path& path);

}  // namespace qm::instances
