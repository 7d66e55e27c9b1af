/*
 * Answers where the launcher's data lives and picks the default place for it, moving off the
 * settings folder's drive only when that drive is known to be short of room.
 */
#include "core/data_dir.h"

#include "base/files.h"
#include "core/product.h"
#include "core/settings.h"
#include "platform/disk.h"
#include "platform/folders.h"

namespace qm {
namespace {

// 20 GiB, or 21,474,836,480 bytes.
constexpr std::uint64_t wanted_free_bytes = 20ULL << 30;

// Unknown free space does not count as a lack, so the usual folder is then kept.
bool lacks_room(const DataPlace& place) {
    return place.free_bytes && *place.free_bytes < wanted_free_bytes;
}

}  // namespace

fs::path data_dir() {
    return to_path(current_settings().data_dir);
}

std::optional<std::uint64_t> free_space_of(fs::path path) {
    while (!path_exists(path)) {
        // The parent of a root is the root itself, so without this stop a missing drive would loop
        // forever.
        if (!path.has_relative_path()) return std::nullopt;
        path = path.parent_path();
    }
    return platform::free_bytes(path);
}

fs::path choose_data_dir(const DataPlace& usual, const std::vector<DataPlace>& drives) {
    if (!lacks_room(usual)) return usual.path;
    auto chosen = usual.path;
    // Starting at the wanted size rules out smaller drives: with 15, 40 and 30 GiB free, the 40
    // wins, and with 15 alone the usual folder stays.
    auto most_free = wanted_free_bytes;
    for (const auto& drive : drives) {
        // An empty optional compares as less than any number, so a drive of unknown space is
        // skipped and the dereference below has a value.
        if (drive.free_bytes < most_free) continue;
        most_free = *drive.free_bytes;
        chosen = drive.path / product_folder_name;
    }
    return chosen;
}

fs::path pick_default_data_dir() {
    const auto folder = settings_dir();
    if (path_exists(folder)) return folder;

    const DataPlace usual{folder, free_space_of(folder)};
    std::vector<DataPlace> drives;
    // Asking a drive can wake it or wait for the network.
    if (lacks_room(usual)) {
        for (const auto& root : platform::spare_drives()) drives.push_back({root, free_space_of(root)});
    }
    return choose_data_dir(usual, drives);
}

}  // namespace qm
