#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/process.h"

namespace qm::clips {

using Arguments = std::vector<std::string>;

inline void append(Arguments& arguments, const Arguments& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
}

/// A `configured` path that is not blank is the only one tried. Otherwise: beside the launcher, on the search
/// path, among WinGet's packages.
std::optional<fs::path> find_ffmpeg(const std::string& configured);

/// The same, or the refusal "ffmpeg not found".
fs::path require_ffmpeg(const std::string& configured);
/// With the clip settings in use.
fs::path require_ffmpeg();

/// Whether this ffmpeg can encode HEVC on an NVIDIA card. The trial runs once for each program.
bool nvenc_available(const fs::path& ffmpeg);

/// How a job is run, beyond its arguments.
struct FfmpegJob {
    std::optional<platform::Priority> priority;
    fs::path working_folder;
    /// Written to the standard input, piece by piece.
    std::vector<std::string_view> input;
    std::function<void(std::string)> on_output_line;
};

/// Runs ffmpeg quietly to its end; it overwrites its output file. A failure throws its last three lines.
void run_ffmpeg(const fs::path& ffmpeg, const Arguments& arguments, const FfmpegJob& job = {});

}  // namespace qm::clips
