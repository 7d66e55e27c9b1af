#include "content/packs/export.h"

#include "base/files.h"
#include "content/packs/shared_pack.h"
#include "content/tracked.h"
#include "core/data_dir.h"
#include "core/staging.h"
#include "instances/archives.h"

namespace qm::content {
namespace {

/// Holds the secret with which the game's mod reaches this launcher.
constexpr std::string_view bridge_file = "config/quelmarmod-bridge.json";

/// Paths in the game folder, each of a file or a whole folder.
std::vector<std::string> overrides_of(const InstanceId& instance) {
    std::vector<std::string> paths;
    const auto record = load_tracked(instance);
    const auto add_entries_of = [&](std::string_view folder) {
        for (const auto& entry : list_folder(instances::game_dir(instance) / to_path(folder))) {
            const auto path = fmt::format("{}/{}", folder, file_name_of(entry));
            if (path != bridge_file && !is_staged(entry) && !record.contains(base_name(path)))
                paths.push_back(path);
        }
    };
    add_entries_of("config");
    paths.insert(paths.end(), {"options.txt", "servers.dat"});
    for (const auto kind : game_kinds) add_entries_of(kind_folder(kind));
    return paths;
}

}  // namespace

void export_pack_zip(const InstanceId& instance, const fs::path& destination) {
    const auto manifest = share_manifest(instances::load_instance(instance));
    const TemporaryFolder scratch{data_dir() / "cache"};
    std::vector<ArchiveItem> items{{scratch.path() / shared_pack_file, shared_pack_file}};
    write_file(items.front().path, compact_json(manifest));
    for (const auto& path : overrides_of(instance)) {
        items.push_back({instances::game_dir(instance) / to_path(path), "overrides/" + path});
    }
    instances::zip_directory(items, destination);
}

}  // namespace qm::content
