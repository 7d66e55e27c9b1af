#include "clips/library/library.h"

#include <algorithm>

#include "base/files.h"
#include "base/guarded.h"
#include "clips/library/mp4.h"
#include "clips/library/names.h"
#include "clips/library/thumb_key.h"
#include "clips/settings.h"
#include "core/language.h"
#include "platform/desktop.h"
#include "platform/disk.h"
#include "platform/file_manager.h"

namespace qm::clips {
namespace {

constexpr std::size_t most_cached_probes = 5000;

Mp4Probe cached_probe(const fs::path& clip, const FileStamp& stamp) {
    static Guarded<std::map<std::string, Mp4Probe>> probe_cache;
    const auto key = clip_thumb_key(stamp) + to_text(clip);
    if (const auto cache = probe_cache.lock(); cache->contains(key)) return cache->at(key);

    const auto probe = probe_mp4(clip).value_or(Mp4Probe{});
    const auto cache = probe_cache.lock();
    if (cache->size() > most_cached_probes) cache->clear();
    return (*cache)[key] = probe;
}

std::string game_of(const fs::path& clips_folder, const fs::path& clip) {
    if (auto game = game_in_stem(to_text(clip.stem())); !game.empty()) return game;
    // Joined with nothing, both end in a separator whether the setting has one or not.
    return clip.parent_path() / "" == clips_folder / "" ? "" : file_name_of(clip.parent_path());
}

/// Adds the folder's clips and answers its sub-folders.
std::vector<fs::path> list_clip_dir(const fs::path& clips_folder, const fs::path& folder,
                                    std::vector<ClipInfo>& clips) {
    std::vector<fs::path> sub_folders;
    std::error_code unreadable;
    for (fs::directory_iterator entry{folder, unreadable}, end; entry != end; entry.increment(unreadable)) {
        try {
            if (entry->is_directory() && !entry->is_symlink()) {
                if (!file_name_of(*entry).starts_with('.')) sub_folders.push_back(*entry);
            } else if (is_clip_name(*entry)) {
                clips.push_back(clip_info(clips_folder, *entry));
            }
        } catch (const std::exception&) {
            // Gone since the listing, or a link that leads nowhere.
        }
    }
    return sub_folders;
}

}  // namespace

void make_clips_folder() {
    std::error_code reported_later;
    fs::create_directories(clips_dir(), reported_later);
}

void require_folder(const fs::path& folder) {
    with_context(tr("nelze vytvořit složku {}", "cannot create folder {}", to_text(folder)),
                 [&] { fs::create_directories(folder); });
}

void open_clips_folder() {
    const auto folder = clips_dir();
    // This also refuses a file: the setting is any text, and opening a file could run it.
    require_folder(folder);
    platform::open_path(fs::absolute(folder));
}

ClipInfo clip_info(const fs::path& clips_folder, const fs::path& clip) {
    const auto stamp = stamp_of(clip);
    const auto probe = cached_probe(clip, stamp);
    auto thumb = clip_thumb_path(clips_folder, stamp);
    return {.path = clip,
            .name = to_text(clip.stem()),
            .game = game_of(clips_folder, clip),
            .size = stamp.size,
            .modified = std::max<std::int64_t>(unix_milliseconds(stamp.modified), 0),
            .duration = probe.duration,
            .audio_tracks = probe.audio_tracks,
            .thumb = is_file(thumb) ? std::optional{std::move(thumb)} : std::nullopt};
}

std::vector<ClipInfo> list_clips(const fs::path& clips_folder) {
    std::vector<ClipInfo> clips;
    for (const auto& folder : list_clip_dir(clips_folder, clips_folder, clips)) {
        list_clip_dir(clips_folder, folder, clips);
    }
    std::ranges::stable_sort(clips, std::greater{}, &ClipInfo::modified);
    return clips;
}

fs::path clip_path_in_folder(const fs::path& path) {
    if (!is_file(path)) throw Refusal{tr("klip nenalezen", "clip not found")};
    if (!is_below(path, clips_dir())) {
        throw Refusal{tr("soubor není ve složce s klipy", "the file is not in the clips folder")};
    }
    // ffmpeg could take a relative path for an option or a protocol.
    return fs::absolute(path);
}

void delete_clip(const fs::path& path) {
    platform::move_to_recycle_bin(clip_path_in_folder(path));
}

ClipInfo rename_clip(const fs::path& path, const std::string& name) {
    const auto clip = clip_path_in_folder(path);
    const auto base = file_name_from(name);
    if (base.empty() || base.starts_with('.')) throw Refusal{tr("neplatný název", "invalid name")};

    const auto extension = clip.has_extension() ? to_text(clip.extension()) : ".mp4";
    const auto renamed = child_path(clip.parent_path(), base + extension);
    if (renamed != clip) {
        const auto taken = [] {
            return Refusal{tr("soubor s tímto názvem už existuje", "a file with this name already exists")};
        };
        // A save or a trim may be taking the name right now, and another program could too.
        const auto lock = hold_clip_names();
        std::error_code unknown;
        if (fs::equivalent(clip, renamed, unknown)) {
            // Only the case of its letters changes, on a system that ignores case in names.
            platform::rename_without_replacing(clip, renamed);
            return clip_info(clips_dir(), renamed);
        }
        if (path_exists(renamed)) throw taken();
        try {
            platform::rename_without_replacing(clip, renamed);
        } catch (const ErrorChain&) {
            if (path_exists(renamed)) throw taken();
            throw;
        }
    }
    return clip_info(clips_dir(), renamed);
}

}  // namespace qm::clips
