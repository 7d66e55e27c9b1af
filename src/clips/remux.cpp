#include "clips/remux.h"

#include "base/text.h"
#include "core/language.h"

namespace qm::clips {
namespace {

Arguments mixed_tracks(double mic_volume) {
    Arguments tracks{"-filter_complex",
                     fmt::format("[0:a:1]volume={:.2f},aformat=channel_layouts=stereo[m];"
                                 "[0:a:0][m]amix=inputs=2:normalize=0:duration=longest[mix]",
                                 mic_volume)};
    append(tracks, split_words("-map 0:v -map [mix] -map 0:a:0 -map 0:a:1 "
                               "-c:v copy -c:a:0 aac -b:a:0 192k -c:a:1 copy -c:a:2 copy "
                               "-disposition:a:0 default -disposition:a:1 0 -disposition:a:2 0"));
    return tracks;
}

}  // namespace

Arguments remux_arguments(const StreamLayout& layout, double mic_volume, const fs::path& output) {
    const bool is_mixed = layout.game_track && layout.mic_track;
    Arguments arguments{"-fflags", "+genpts", "-f", "mpegts", "-i", "pipe:0"};
    append(arguments, is_mixed ? mixed_tracks(mic_volume) : Arguments{"-map", "0", "-c", "copy"});

    int track = 0;
    const auto add_title = [&](const std::string& title) {
        append(arguments, {fmt::format("-metadata:s:a:{}", track++), "title=" + title});
    };
    if (is_mixed) add_title(tr("Hra + mikrofon", "Game + mic"));
    if (layout.game_track) add_title(tr("Hra", "Game"));
    if (layout.mic_track) add_title(tr("Mikrofon", "Mic"));

    if (layout.is_hevc) append(arguments, {"-tag:v", "hvc1"});
    append(arguments, {"-movflags", "+faststart", "-f", "mp4", to_text(output)});
    return arguments;
}

}  // namespace qm::clips
