#include "content/packs/export.h"

#include "base/files.h"
#include "content/packs/new_pack.h"
#include "content/packs/shared_pack.h"
#include "content/tracked.h"
#include "core/data_dir.h"
#include "core/staging.h"
#include "instances/archives.h"

namespace qm::content {
namespace {

/// Holds the secret with which the game's mod reaches this launcher.
constexpr std::string_view bridge_file = "config/quelmarmod-bridge.json";

/// None for a folder that cannot be read: the export goes on without it.
std::vector<fs::directory_entry> readable_entries(const fs::path& folder) {
    try {
        return list_folder(folder);
    } catch (const fs::filesystem_error& error) {
        pack_logger.warn("export: left out {}: {}", to_text(folder), error_text(error));
        return {};
    }
}

/// The files of a file or folder, depth first, each under its name in the archive. `open_folders` keeps a
/// link to an ancestor from looping.
void add_files(const ArchiveItem& item, std::vector<fs::path> open_folders, std::vector<ArchiveItem>& files) {
    std::error_code error;
    const auto status = fs::status(item.path, error);
    if (fs::is_regular_file(status)) files.push_back(item);
    if (!fs::is_directory(status)) return;

    auto folder = fs::weakly_canonical(item.path, error);
    if (error || std::ranges::count(open_folders, folder) > 0) return;
    open_folders.push_back(std::move(folder));
    for (const auto& entry : readable_entries(item.path)) {
        add_files({entry.path(), item.name + "/" + file_name_of(entry)}, open_folders, files);
    }
}

/// Paths in the game folder, each of a file or a whole folder. What the shared pack names is fetched again;
/// a recorded file that is switched off travels as it is, so that it arrives off.
std::vector<std::string> overrides_of(const InstanceId& instance, const TrackedFiles& in_use) {
    std::vector<std::string> paths;
    const auto add_entries_of = [&](std::string_view folder) {
        for (const auto& entry : readable_entries(instances::game_dir(instance) / to_path(folder))) {
            const auto path = fmt::format("{}/{}", folder, file_name_of(entry));
            // A stray ".disabled" twin of a file that the pack names stays behind too.
            if (path != bridge_file && !is_staged(entry) && !in_use.contains(base_name(path)))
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
    const auto in_use = tracked_in_use(instance);
    const auto manifest = share_manifest(instances::load_instance(instance), in_use);
    const TemporaryFolder scratch{data_dir() / "cache"};
    std::vector<ArchiveItem> items{{scratch.path() / shared_pack_file, shared_pack_file}};
    write_file(items.front().path, compact_json(manifest));
    for (const auto& path : overrides_of(instance, in_use)) {
        add_files({instances::game_dir(instance) / to_path(path), "overrides/" + path}, {}, items);
    }
    instances::zip_directory(items, destination);
}

}  // namespace qm::content
