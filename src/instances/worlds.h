#pragma once

#include "instances/instance.h"

namespace qm::instances {

struct WorldEntry {
    /// The name of its folder.
    std::string name;
    fs::path path;
    /// When "level.dat" was written, in Unix seconds.
    std::int64_t modified = 0;
    std::uint64_t size = 0;
    std::optional<fs::path> icon;

    static void fields(auto& self, auto&& field) {
        field("name", self.name);
        field("path", self.path);
        field("modified", self.modified);
        field("size", self.size);
        field("icon", self.icon);
    }
};

fs::path saves_dir(const InstanceId& instance);

/// The folders of "saves" that hold a "level.dat", the most recently saved first. Never fails.
std::vector<WorldEntry> read_worlds(const std::string& instance);

/// The folder of the world that changed last.
std::optional<fs::path> last_played_world(const InstanceId& instance);

std::optional<fs::path> world_icon(const fs::path& world_folder);

}  // namespace qm::instances
