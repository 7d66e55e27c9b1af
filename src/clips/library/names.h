#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "base/paths.h"
#include "base/pinned.h"

// How the files of the library are named.
namespace qm::clips {

/// The text without what Windows forbids in a file name, without white space around it or dots at its end.
std::string file_name_from(std::string_view text);

/// "<game> <local time>".
std::string new_clip_stem(std::string_view game);
/// The game of such a stem; empty for any other.
std::string game_in_stem(std::string_view stem);

/// "<stem>.mp4" in `folder`, or the first free one of "<stem> (2).mp4", "<stem> (3).mp4" and so on.
fs::path unique_clip_path(const fs::path& folder, std::string_view stem);

/// Held while a name in the library is found free and taken, so that two jobs never both find it free.
std::unique_lock<std::mutex> hold_clip_names();

/// A video's name, and not that of a save or trim in the making.
bool is_clip_name(const fs::path& file);

/// A file in `folder` for ffmpeg to write, which the library does not list. Unless it was finished, it is
/// removed when the object ends.
class UnfinishedClip : private Pinned {
public:
    explicit UnfinishedClip(const fs::path& folder);
    ~UnfinishedClip();

    const fs::path& path() const { return path_; }
    /// Gives the file its `unique_clip_path` and answers that. If that fails, the file stays as it is.
    fs::path finish_as(std::string_view stem);

private:
    fs::path path_;
    bool finished_ = false;
};

}  // namespace qm::clips
