/*
 * Turns a capture plan into the ffmpeg command line that grabs the screen, encodes it with up to
 * two audio tracks and writes an MPEG transport stream to standard output. ffmpeg applies options
 * to the next input or output named after them, so each input's options stand before its "-i", and
 * the maps, encoder and muxer options follow the last input. The encoder options and the log line
 * read the same quality tier, so they agree.
 */
#include "clips/recorder/capture_plan.h"

namespace qm::clips {
namespace {

using std::to_string;

struct QualityTier {
    int constant_quality;
    int max_megabits;
    const char* nvenc_preset;
};

constexpr const char* software_preset = "veryfast";

QualityTier tier_of(std::string_view quality) {
    if (quality == "high") return {20, 60, "p6"};
    if (quality == "small") return {28, 16, "p5"};
    // Any other text gets the middle tier. A lower constant quality value means a better picture
    // and more data.
    return {24, 30, "p5"};
}

Arguments screen_input(const CapturePlan& plan) {
    const auto& settings = plan.settings;
    const int draw_mouse = settings.draw_mouse ? 1 : 0;
    if (plan.system == System::Windows) {
        const auto source = fmt::format("ddagrab=output_idx={}:framerate={}:draw_mouse={}", settings.monitor,
                                        settings.fps, draw_mouse);
        return {"-thread_queue_size", "64", "-f", "lavfi", "-i", source};
    }
    // These frames lie in main memory, where a long queue of them takes a gigabyte. 4:2:0 needs even sizes.
    Arguments input{"-thread_queue_size", "8", "-f", "x11grab", "-framerate", to_string(settings.fps)};
    append(input, {"-draw_mouse", to_string(draw_mouse)});
    // The integer division drops an odd last pixel: 1367x769 becomes 1366x768.
    append(input,
           {"-video_size", fmt::format("{}x{}", plan.area.width() / 2 * 2, plan.area.height() / 2 * 2)});
    // The offset picks the monitor out of the whole X screen: display ":0" with left 1920 and top
    // 0 gives ":0+1920,0".
    append(input, {"-i", fmt::format("{}+{},{}", plan.display, plan.area.left, plan.area.top)});
    return input;
}

Arguments audio_input(const CapturePlan& plan, const AudioInput& audio) {
    Arguments input;
    // Shifts the timestamps of the input that follows, so it is repeated for each pipe. 150 ms
    // becomes "0.150" and delays the sound; a negative value brings it forward.
    if (const auto offset = plan.settings.audio_offset_ms; offset != 0) {
        append(input, {"-itsoffset", fmt::format("{:.3f}", offset / 1000.0)});
    }
    // Otherwise ffmpeg listens to each pipe for seconds before it starts, and the sound runs that far ahead.
    if (plan.system == System::Linux) append(input, {"-probesize", "32", "-analyzeduration", "0"});
    // Raw samples carry no header, so the rate and channel count given here must match what is
    // written to the pipe.
    append(input, {"-thread_queue_size", "4096", "-f", "f32le", "-ar", to_string(audio.format.sample_rate)});
    append(input, {"-ac", to_string(audio.format.channels), "-i", audio.pipe});
    return input;
}

Arguments video_encoder(const CapturePlan& plan) {
    const auto tier = tier_of(plan.settings.quality);
    const auto quality = to_string(tier.constant_quality);
    // The buffer holds two seconds at the peak rate, 30M giving 60M. The key frame distance is two
    // seconds too, 240 frames at 120 fps. The replay ring cuts only at key frames, so a longer
    // distance would make its segments longer and its three spare seconds too few.
    const Arguments limits{"-maxrate", fmt::format("{}M", tier.max_megabits),
                           "-bufsize", fmt::format("{}M", 2 * tier.max_megabits),
                           "-g",       to_string(2 * plan.settings.fps)};

    Arguments encoder{"-fps_mode", "cfr", "-r", to_string(plan.settings.fps)};
    if (plan.uses_nvenc) {
        append(encoder, {"-c:v", "hevc_nvenc", "-preset", tier.nvenc_preset, "-tune", "hq", "-rc", "vbr"});
        // A target bit rate of zero leaves the constant quality in charge, with "-maxrate" as the
        // ceiling.
        append(encoder, {"-cq", quality, "-b:v", "0"});
        append(encoder, limits);
        append(encoder, {"-bf", "3", "-b_ref_mode", "middle", "-spatial-aq", "1"});
    } else {
        append(encoder, {"-c:v", "libx264", "-preset", software_preset, "-tune", "zerolatency"});
        // Without scene cut detection, x264 puts no extra key frames at scene changes, and the
        // spacing set by "-g" holds.
        append(encoder, {"-crf", quality, "-pix_fmt", "yuv420p", "-sc_threshold", "0"});
        append(encoder, limits);
    }
    return encoder;
}

Arguments audio_track(int track, const char* bit_rate, const char* channels) {
    return {fmt::format("-b:a:{}", track), bit_rate, fmt::format("-ac:a:{}", track), channels};
}

}  // namespace

Arguments capture_arguments(const CapturePlan& plan) {
    Arguments arguments{"-hide_banner", "-nostats", "-nostdin", "-loglevel", "verbose"};
    append(arguments, screen_input(plan));
    // The screen is input 0, so audio inputs count from 1. Video is mapped first and so gets the
    // first stream packet id, 0x100, by which the ring knows it.
    Arguments maps{"-map", "0:v"};
    int audio_inputs = 0;
    // The order matters: with both present, game sound is track 0 and the microphone track 1, and
    // the remux addresses them by these numbers.
    for (const auto& audio : {plan.game, plan.mic}) {
        if (!audio) continue;
        append(arguments, audio_input(plan, *audio));
        append(maps, {"-map", fmt::format("{}:a", ++audio_inputs)});
    }
    append(arguments, maps);

    // After a stall X11 frames come in a burst, which "cfr" alone lets delay the picture by two frames for
    // good.
    if (plan.system == System::Linux) append(arguments, {"-vf", fmt::format("fps={}", plan.settings.fps)});
    append(arguments, video_encoder(plan));
    if (audio_inputs > 0) append(arguments, {"-c:a", "aac", "-ar", "48000"});
    if (plan.game) append(arguments, audio_track(0, "192k", "2"));
    // The microphone is the last audio track: number 1 after a game track, number 0 when it is
    // alone.
    if (plan.mic) append(arguments, audio_track(audio_inputs - 1, "96k", "1"));

    // The replay ring relies on these packet ids, and on getting each frame as soon as it is encoded.
    append(arguments, {"-f", "mpegts", "-mpegts_pmt_start_pid", "0x1000", "-mpegts_start_pid", "0x100"});
    append(arguments, {"-muxdelay", "0", "-muxpreload", "0", "-flush_packets", "1", "pipe:1"});
    return arguments;
}

std::string describe_capture(const CapturePlan& plan) {
    const auto tier = tier_of(plan.settings.quality);
    // Gives, for example, "monitor 0 @ 30 fps, HEVC p5 cq 24, audio: PC + mic".
    return fmt::format("monitor {} @ {} fps, {} {} cq {}, audio: {}{}", plan.settings.monitor,
                       plan.settings.fps, plan.uses_nvenc ? "HEVC" : "H.264",
                       plan.uses_nvenc ? tier.nvenc_preset : software_preset, tier.constant_quality,
                       plan.game ? "PC " : "", plan.mic ? "+ mic" : "");
}

}  // namespace qm::clips
