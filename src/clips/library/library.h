#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/paths.h"

namespace qm::clips {

struct ClipInfo {
    fs::path path;
    std::string name;
    std::string game;
    std::uint64_t size = 0;
    /// In Unix milliseconds.
    std::int64_t modified = 0;
    /// In seconds; 0 when unknown.
    double duration = 0;
    std::uint32_t audio_tracks = 0;
    std::optional<fs::path> thumb;

    static void fields(auto& self, auto&& field) {
        field("path", self.path);
        field("name", self.name);
        field("game", self.game);
        field("size", self.size);
        field("modified", self.modified);
        field("duration", self.duration);
        field("audioTracks", self.audio_tracks);
        field("thumb", self.thumb);
    }
};

/// A failure shows when the first clip is saved.
void make_clips_folder();
/// Makes the folder if need be, or throws a text for the player.
void require_folder(const fs::path& folder);
/// In the system's file manager.
void open_clips_folder();

ClipInfo clip_info(const fs::path& clips_folder, const fs::path& clip);

/// The clips of the folder and of its direct sub-folders, newest first. What cannot be read is left out.
std::vector<ClipInfo> list_clips(const fs::path& clips_folder);

/// Answers `path` as an absolute one, but refuses it unless it leads to a regular file in the clips folder.
fs::path clip_path_in_folder(const fs::path& path);

/// Moves the clip to the Recycle Bin.
void delete_clip(const fs::path& path);
/// The clip keeps its folder and its extension.
ClipInfo rename_clip(const fs::path& path, const std::string& name);

}  // namespace qm::clips
