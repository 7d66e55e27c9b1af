/*
 * Builds the ffmpeg arguments that turn a replay from standard input into an MP4 file without
 * encoding the video again. With both audio tracks present, a newly encoded mix goes in front of
 * the two originals; otherwise the streams are copied and a single audio track gets a title.
 */
#include "clips/remux.h"

#include "base/text.h"
#include "core/language.h"

namespace qm::clips {
namespace {

std::string track_title(std::string_view czech, std::string_view english) {
    return "title=" + tr(czech, english);
}

Arguments mixed_tracks(double mic_volume) {
    // Input track 0 is the game and 1 the microphone, as the capture maps them. The microphone is
    // made stereo to match the game, and "normalize=0" keeps amix from turning both down.
    Arguments tracks{"-filter_complex",
                     fmt::format("[0:a:1]volume={:.2f},aformat=channel_layouts=stereo[m];"
                                 "[0:a:0][m]amix=inputs=2:normalize=0:duration=longest[mix]",
                                 mic_volume)};
    append(tracks, split_words("-map 0:v -map [mix] -map 0:a:0 -map 0:a:1 "
                               "-c:v copy -c:a:0 aac -b:a:0 192k -c:a:1 copy -c:a:2 copy"));
    append(tracks, {"-metadata:s:a:0", track_title("Hra + mikrofon", "Game + mic")});
    append(tracks, {"-metadata:s:a:1", track_title("Hra", "Game")});
    append(tracks, {"-metadata:s:a:2", track_title("Mikrofon", "Mic")});
    append(tracks, split_words("-disposition:a:0 default -disposition:a:1 0 -disposition:a:2 0"));
    return tracks;
}

/// The stream goes through as it is, its one audio track, if any, named after its source.
Arguments copied_tracks(const StreamLayout& layout) {
    Arguments tracks{"-map", "0", "-c", "copy"};
    // Only one of the two flags can be set here, so either way the title belongs to audio track 0.
    if (layout.game_track) append(tracks, {"-metadata:s:a:0", track_title("Hra", "Game")});
    if (layout.mic_track) append(tracks, {"-metadata:s:a:0", track_title("Mikrofon", "Mic")});
    return tracks;
}

}  // namespace

Arguments remux_arguments(const StreamLayout& layout, double mic_volume, const fs::path& output) {
    Arguments arguments{"-fflags", "+genpts", "-f", "mpegts", "-i", "pipe:0"};
    const bool is_mixed = layout.game_track && layout.mic_track;
    append(arguments, is_mixed ? mixed_tracks(mic_volume) : copied_tracks(layout));
    // Apple's players expect HEVC in MP4 under this tag.
    if (layout.is_hevc) append(arguments, {"-tag:v", "hvc1"});
    // Moving the index to the front takes a second pass over the finished file, so the output must
    // be seekable.
    append(arguments, {"-movflags", "+faststart", "-f", "mp4", to_text(output)});
    return arguments;
}

}  // namespace qm::clips
