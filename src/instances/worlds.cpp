/*
 * Looks up an instance's worlds on disk anew at each call and keeps nothing in between. The full
 * listing and the last-played lookup both start from world_folders, so they agree on what counts
 * as a world.
 */
#include "instances/worlds.h"

#include <algorithm>

#include "base/files.h"
#include "core/staging.h"
#include "instances/listing.h"

namespace qm::instances {
namespace {

constexpr auto level_file = "level.dat";

std::vector<fs::path> world_folders(const InstanceId& instance) {
    std::vector<fs::path> folders;
    for (const auto& entry : list_folder_quietly(saves_dir(instance))) {
        if (!is_staged(entry) && is_file(entry.path() / level_file)) folders.push_back(entry);
    }
    return folders;
}

}  // namespace

fs::path saves_dir(const InstanceId& instance) {
    return game_dir(instance) / "saves";
}

std::vector<WorldEntry> read_worlds(const std::string& instance) {
    // The name arrives as plain text, so it is checked before a path is built from it; a refused
    // name gives an empty list.
    if (!is_plain_name(instance)) return {};
    std::vector<WorldEntry> worlds;
    for (const auto& folder : world_folders(instance)) {
        worlds.push_back({.name = file_name_of(folder),
                          .path = folder,
                          .modified = modified_seconds(folder / level_file),
                          .size = folder_size(folder),
                          .icon = world_icon(folder)});
    }
    // Stable, so worlds saved in the same second keep the order of the scan. Times 100, 300, 200
    // become 300, 200, 100.
    std::ranges::stable_sort(worlds, std::greater{}, &WorldEntry::modified);
    return worlds;
}

std::optional<fs::path> last_played_world(const InstanceId& instance) {
    return newest_of(world_folders(instance));
}

std::optional<fs::path> world_icon(const fs::path& world_folder) {
    const auto icon = world_folder / "icon.png";
    if (!is_file(icon)) return std::nullopt;
    return icon;
}

}  // namespace qm::instances
