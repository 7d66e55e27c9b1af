/*
 * Lists the screenshots, replays and videos of all instances and deletes single files. list_media
 * picks the rows of a folder table that have the wanted kind, scans those folders in each instance
 * and opens replay archives for their length and world. delete_media goes by the path's place
 * below the instances folder, not by that table.
 */
#include "instances/media.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "base/zip_reader.h"
#include "core/language.h"
#include "instances/listing.h"
#include "instances/store.h"
#include "platform/disk.h"

namespace qm::instances {
namespace {

/// Where a replay archive says how long it is and where it was recorded.
struct ReplayFormat {
    const char* entry;
    const char* length_key;
    std::uint64_t units_per_second;
    const char* world_key;
};

struct MediaFolder {
    std::string_view kind;
    /// Below the game folder.
    std::string_view path;
    /// Separated by spaces.
    std::string_view extensions;
    std::optional<ReplayFormat> format;
};

constexpr std::string_view video_extensions = "mp4 mkv webm mov avi";
// Rows that share a kind are listed together, so a new source needs just a row. Only files from
// rows with a format are opened as archives.
constexpr MediaFolder media_folders[] = {
    {"screenshot", "screenshots", "png jpg jpeg"},
    {"replay", "replay_recordings", "mcpr", ReplayFormat{"metaData.json", "duration", 1000, "serverName"}},
    {"replay", "flashback/replays", "zip", ReplayFormat{"metadata.json", "total_ticks", 20, "world_name"}},
    {"video", "replay_videos", video_extensions},
    {"video", "flashback/exports", video_extensions},
};

void read_replay_facts(MediaItem& item, const ReplayFormat& format) {
    try {
        // An archive without the entry is read as JSON null rather than as a parse error.
        const auto facts = parse_json(ZipReader{item.path}.read(format.entry, 1 << 20).value_or("null"));
        item.world = text_at(facts, format.world_key);
        if (const auto length = as_unsigned(json_at(facts, format.length_key))) {
            // Whole seconds, rounded down: 1250 ticks at 20 a second give 62.
            item.duration_secs = *length / format.units_per_second;
        }
    } catch (const ErrorChain&) {
        // A replay that is still being recorded, or damaged, is listed without its facts.
    }
}

void add_media(const Instance& instance, const MediaFolder& folder, std::vector<MediaItem>& items) {
    const auto extensions = split_words(folder.extensions);
    for (const auto& entry : list_folder_quietly(descendant_path(game_dir(instance.id), folder.path))) {
        const auto size = size_of_file(entry);
        if (!size || std::ranges::count(extensions, extension_of(entry)) == 0) continue;
        items.push_back({.instance = instance.id,
                         .instance_name = instance.name,
                         .path = entry,
                         .name = file_name_of(entry),
                         .kind = std::string{folder.kind},
                         .size = *size,
                         .modified = modified_seconds(entry)});
        if (folder.format) read_replay_facts(items.back(), *folder.format);
    }
}

bool is_link(const fs::path& path) {
    std::error_code ignored;
    // symlink_status looks at the link itself, where status would follow it to its target.
    return fs::is_symlink(fs::symlink_status(path, ignored)) || platform::is_junction(path);
}

/// By the names, and then no folder on the way down from the instance's own may be a link, which could lead
/// anywhere. The file itself may be one: removing it removes the link.
bool lies_in_an_instance(const fs::path& path) {
    const auto top = instances_dir();
    const auto [unmatched, rest] = std::ranges::mismatch(top, path);
    // An unmatched rest of the top folder means that the path lies elsewhere, and an empty rest
    // that it is the top folder itself. Each remaining level must be a plain name, so that ".."
    // can't climb back out.
    if (unmatched != top.end() || rest == path.end() ||
        !std::all_of(rest, path.end(), [](const auto& level) { return is_plain_name(to_text(level)); })) {
        return false;
    }
    auto folder = top / *rest;
    // For "a/mods/x.jar" below the top folder, the walk starts at "a", checks "a/mods" and stops
    // before the file.
    for (auto level = std::next(rest); level != path.end() && std::next(level) != path.end(); ++level) {
        folder /= *level;
        if (is_link(folder)) return false;
    }
    return true;
}

}  // namespace

std::vector<MediaItem> list_media(const std::string& kind) {
    std::vector<MediaItem> items;
    for (const auto& instance : load_all_instances()) {
        for (const auto& folder : media_folders) {
            if (folder.kind == kind) add_media(instance, folder, items);
        }
    }
    std::ranges::stable_sort(items, std::greater{}, &MediaItem::modified);
    return items;
}

void delete_media(const fs::path& path) {
    if (!lies_in_an_instance(path)) {
        throw Refusal{tr("Soubor není v žádné instanci", "That file isn't inside any instance")};
    }
    // This first value is the answer for a folder, where fs::remove is never called. Otherwise the
    // call overwrites it; if it removes nothing yet reports no error, the file wasn't there, and
    // the refusal says so.
    auto error = std::make_error_code(std::errc::is_a_directory);
    if (!is_folder(path) && fs::remove(path, error)) return;
    throw Refusal{(error ? error : std::make_error_code(std::errc::no_such_file_or_directory)).message()};
}

}  // namespace qm::instances
