/*
 * Turns a trim request into the argument list for one ffmpeg run, without starting anything
 * itself. The filters are worked out first, because their presence helps to decide the codec: a
 * filtered picture must be encoded, while an unfiltered one is copied unless the cut is to be
 * precise. Picture, sound and expected length take the speed from the same clamped value, so they
 * stay in step.
 */
#include "clips/library/trim_plan.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace qm::clips {
namespace {

// Zero, negative and non-finite speeds count as 1; the rest are held between 0.25 and 4.
double speed_of(const TrimReq& request) {
    return std::isfinite(request.speed) && request.speed > 0 ? std::clamp(request.speed, 0.25, 4.0) : 1.0;
}

bool changes_speed(const TrimReq& request) {
    return std::abs(speed_of(request) - 1) > 0.001;
}

// An end that lies before the start still gives 0.1 s.
double cut_length(const TrimReq& request) {
    return std::max(request.end - request.start, 0.1);
}

std::string audio_selection(const TrimPlan& plan) {
    const auto& wanted = plan.request.audio;
    // Of three tracks the first is the mix, the second the game and the third the microphone.
    if (wanted == "game" && plan.source.audio_tracks > 2) return "0:a:1";
    // The question mark lets ffmpeg go on when the clip has no sound at all.
    return wanted == "game" || wanted == "mix" ? "0:a:0?" : "0:a?";
}

/// One "atempo" reaches only from half to double speed.
std::string tempo_filters(double speed) {
    // Speed 3 gives "atempo=2.0,atempo=1.5000", and 0.25 gives "atempo=0.5,atempo=0.5000".
    std::string filters;
    for (; speed > 2; speed /= 2) filters += "atempo=2.0,";
    for (; speed < 0.5; speed *= 2) filters += "atempo=0.5,";
    return fmt::format("{}atempo={:.4f}", filters, speed);
}

std::string caption_filter(std::string_view caption, const std::string& font) {
    // An apostrophe would end the quotation, and cannot be escaped inside it.
    constexpr std::pair<std::string_view, std::string_view> escapes[] = {
        {"\\", "\\\\"}, {"'", "’"}, {":", "\\:"}, {"%", "\\%"}};
    std::string text{caption};
    // The backslash has to come first in the table, or those added for colons and percent signs
    // would be doubled.
    for (const auto& [character, escaped] : escapes) text = replace_all(text, character, escaped);
    return fmt::format(
        "drawtext={}expansion=none:text='{}':fontcolor=white:fontsize=h/13:borderw=4:bordercolor=black@0.85:"
        "x=(w-text_w)/2:y=h-(h/7)",
        font.empty() ? "" : "fontfile=" + font + ":", text);
}

std::vector<std::string> video_filters(const TrimPlan& plan) {
    std::vector<std::string> filters;
    if (changes_speed(plan.request)) {
        // At double speed the time stamps are halved: "setpts=0.500000*PTS".
        filters.push_back(fmt::format("setpts={:.6f}*PTS", 1 / speed_of(plan.request)));
    }
    if (const auto caption = trim(plan.request.text); !caption.empty()) {
        filters.push_back(caption_filter(caption, plan.caption_font));
    }
    return filters;
}

struct VideoCodec {
    Arguments arguments;
    bool writes_hevc = false;
};

VideoCodec video_codec(const TrimPlan& plan, bool is_filtered) {
    if (plan.request.precise && plan.has_nvenc) {
        return {split_words("-c:v hevc_nvenc -preset p7 -tune hq -multipass fullres -rc vbr -cq 19 -b:v 0 "
                            "-spatial-aq 1 -temporal-aq 1 -rc-lookahead 32 -bf 3"),
                true};
    }
    if (plan.request.precise || is_filtered) {
        return {split_words("-c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p")};
    }
    // Copied footage has to start at a key frame, so this cut may not begin at the very frame
    // asked for.
    return {{"-c", "copy"}, plan.source.is_hevc};
}

}  // namespace

// From 10 s to 30 s at double speed makes 10 s. The progress report divides by this, and the lower
// bound on the cut keeps it above zero.
double trimmed_duration(const TrimReq& request) {
    return cut_length(request) / speed_of(request);
}

Arguments trim_arguments(const TrimPlan& plan) {
    const auto& request = plan.request;
    // Before the input the length counts in the source's time; after it, in the result's.
    Arguments arguments{"-ss", fmt::format("{:.3f}", std::max(request.start, 0.0)),
                        "-t",  fmt::format("{:.3f}", cut_length(request)),
                        "-i",  to_text(request.path)};
    append(arguments, {"-map", "0:v:0", "-map", audio_selection(plan)});

    const auto filters = video_filters(plan);
    const auto codec = video_codec(plan, !filters.empty());
    append(arguments, codec.arguments);
    if (!filters.empty()) append(arguments, {"-vf", join(filters, ",")});
    if (changes_speed(request)) {
        append(arguments, {"-af", tempo_filters(speed_of(request)), "-c:a", "aac", "-b:a", "160k"});
    } else if (request.precise) {
        append(arguments, {"-c:a", "copy"});
    }
    append(arguments, {"-disposition:a:0", "default"});
    // Apple's players want this tag on HEVC in an MP4 file.
    if (codec.writes_hevc) append(arguments, {"-tag:v", "hvc1"});
    // Progress goes to standard output as lines of key and value, from which the trim reads
    // "out_time_us=". Naming the format makes it independent of the output's extension.
    append(arguments, {"-movflags", "+faststart", "-progress", "pipe:1", "-f", "mp4", to_text(plan.output)});
    return arguments;
}

}  // namespace qm::clips
