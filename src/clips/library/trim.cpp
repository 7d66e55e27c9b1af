#include "clips/library/trim.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "clips/library/names.h"
#include "clips/library/thumbnails.h"
#include "clips/logger.h"
#include "clips/settings.h"
#include "core/events.h"
#include "core/language.h"
#include "platform/disk.h"
#include "platform/file_manager.h"

namespace qm::clips {
namespace {

/// Empty where there is none. ffmpeg runs in its folder, since a filter cannot hold the colon of a drive.
fs::path windows_caption_font() {
    for (const auto* name : {"arialbd.ttf", "arial.ttf", "segoeui.ttf"}) {
        if (auto font = fs::path{"C:/Windows/Fonts"} / name; is_file(font)) return font;
    }
    return {};
}

void report_progress(const TrimReq& request, const std::string& line) {
    constexpr std::string_view key = "out_time_us=";
    const auto microseconds = parse_number<std::int64_t>(trim(without_prefix(line, key)));
    if (!line.starts_with(key) || !microseconds) return;
    const auto share = static_cast<double>(*microseconds) / 1e6 / trimmed_duration(request);
    emit_json_event("clips-trim-progress",
                    Json{{"path", to_text(request.path)}, {"pct", std::clamp(share * 100, 0.0, 100.0)}});
}

/// Asked for what lies past the end, ffmpeg writes a file without footage and reports success.
void require_footage(const TrimPlan& plan) {
    const auto result = probe_mp4(plan.output).value_or(Mp4Probe{});
    const bool starts_past_end = plan.source.duration > 0 && plan.request.start >= plan.source.duration;
    if (starts_past_end || !result.has_video || result.duration <= 0) {
        throw Refusal{tr("ve vybraném úseku není žádný záznam", "there is no footage in the selected range")};
    }
}

/// Until the last step the cut is a clip of the library under its own name, so one of the two is always
/// there.
void replace_original(const fs::path& original, const fs::path& cut) {
    platform::flush_file(cut);
    // Once the original is gone its name is free, and a rename must not take it before the cut does.
    const auto lock = hold_clip_names();
    try {
        platform::move_to_recycle_bin(original);
    } catch (const ErrorChain&) {
        // Not every drive has a Recycle Bin. The renaming replaces the original then.
    }
    with_context(tr("nelze nahradit originál", "cannot replace the original"),
                 [&] { fs::rename(cut, original); });
}

/// ffmpeg's own last lines are what the player is shown, so they belong to the message.
void run_trim(const fs::path& ffmpeg, const Arguments& arguments, const FfmpegJob& job) {
    try {
        run_ffmpeg(ffmpeg, arguments, job);
    } catch (const Canceled&) {
        throw;
    } catch (const std::exception& error) {
        throw ErrorChain{"ffmpeg: " + error_text(error)};
    }
}

ClipInfo cut_clip(const TrimReq& request) {
    const auto clip = clip_path_in_folder(request.path);
    const auto ffmpeg = require_ffmpeg();
    const auto font = windows_caption_font();
    UnfinishedClip output{clip.parent_path()};
    TrimPlan plan{.request = request,
                  .source = probe_mp4(clip).value_or(Mp4Probe{}),
                  .has_nvenc = request.precise && nvenc_available(ffmpeg),
                  .caption_font = file_name_of(font),
                  .output = output.path()};
    plan.request.path = clip;

    const FfmpegJob job{.working_folder = font.parent_path(),
                        .on_output_line = std::bind_front(report_progress, request)};
    run_trim(ffmpeg, trim_arguments(plan), job);
    require_footage(plan);

    const auto cut = output.finish_as(tr("{} (střih)", "{} (trim)", to_text(clip.stem())));
    if (request.replace) replace_original(clip, cut);
    const auto folder = clips_dir();
    auto info = clip_info(folder, request.replace ? clip : cut);
    request_thumbnails(folder, {info});
    return info;
}

}  // namespace

ClipInfo trim_clip(const TrimReq& request) {
    try {
        return cut_clip(request);
    } catch (const Refusal&) {
        throw;
    } catch (const Canceled&) {
        throw;
    } catch (const ErrorChain& error) {
        // The page names the step that failed; why it failed is for the log.
        logger.error("trim of {}: {}", to_text(request.path), error.what());
        throw Refusal{error.message()};
    }
}

}  // namespace qm::clips
