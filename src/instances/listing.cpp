/*
 * Lists folders, adds up sizes and compares modification times for callers that prefer a partial
 * answer to an exception.
 */
#include "instances/listing.h"

#include <algorithm>
#include <ranges>

#include "base/files.h"
#include "platform/disk.h"

namespace qm::instances {

std::vector<fs::directory_entry> list_folder_quietly(const fs::path& folder) {
    try {
        return list_folder(folder);
    } catch (const fs::filesystem_error&) {
        return {};
    }
}

std::uint64_t folder_size(const fs::path& folder) {
    std::uint64_t size = 0;
    for (const auto& entry : list_folder_quietly(folder)) {
        std::error_code ignored;
        // A link may lead back up, and Windows reports its junctions as plain folders.
        const bool descends =
            entry.is_directory(ignored) && !entry.is_symlink(ignored) && !platform::is_junction(entry);
        // Whatever isn't descended into counts with its own size, or 0 if that can't be read, so
        // one bad entry doesn't spoil the sum.
        size += descends ? folder_size(entry) : size_of_file(entry).value_or(0);
    }
    return size;
}

std::int64_t modified_seconds(const fs::path& path) {
    const auto time = modified_time(path);
    return time ? std::max<std::int64_t>(0, unix_seconds(*time)) : 0;
}

std::optional<fs::path> newest_of(const std::vector<fs::path>& paths) {
    if (paths.empty()) return std::nullopt;
    // The algorithm returns the first of equal elements, so the reversed view lets the later one
    // win.
    return std::ranges::max(paths | std::views::reverse, {}, modified_time);
}

}  // namespace qm::instances
