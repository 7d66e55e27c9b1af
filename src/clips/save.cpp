/*
 * Saves the ring's last seconds as a clip on a background task. An accepted request records the
 * settings, game and work area of that moment, is refused unless the recorder is recording, then
 * waits for the seconds after the request, pipes the replay through ffmpeg and reports the
 * outcome. A counter of running saves lets another thread wait for them to finish.
 */
#include "clips/save.h"

#include "base/tasks.h"
#include "clips/game_name.h"
#include "clips/games.h"
#include "clips/library/names.h"
#include "clips/library/thumbnails.h"
#include "clips/logger.h"
#include "clips/notices.h"
#include "clips/recorder/recorder.h"
#include "clips/remux.h"
#include "core/events.h"
#include "core/language.h"

namespace qm::clips {
namespace {

constexpr auto debounce = 1200ms;

std::atomic<int> saves_under_way = 0;

/// How things stood when the player asked.
struct SaveJob {
    ClipsSettings settings;
    std::string game;
    std::optional<platform::ScreenArea> work_area;

    void announce(const OverlayMessage& message) const {
        if (settings.overlay) show_overlay(message, work_area);
    }
};

bool passes_debounce() {
    static Guarded<std::optional<Clock::time_point>> last_request;
    // Held over both the check and the update, so that of two simultaneous requests only one
    // passes.
    const auto last = last_request.lock();
    // Measured from the last accepted request, as a refused one does not renew the time. After one
    // at 0 s, a request at 1.0 s is refused and one at 1.3 s passes.
    if (*last && Clock::now() - **last < debounce) return false;
    *last = Clock::now();
    return true;
}

SaveJob current_job() {
    // Asked before the wait for the seconds after the request, during which the player may switch
    // to another window.
    const auto window = platform::foreground_window();
    return {current_clips_settings(), choose_game_name(window, running_game(), platform::current_system()),
            window.work_area};
}

std::optional<std::string> refusal_in(RecorderState state) {
    switch (state) {
        // No refusal: only in this state can a clip be saved.
        case RecorderState::Recording: return std::nullopt;
        case RecorderState::Starting: return tr("Nahrávání se teprve spouští", "Recording is still starting");
        case RecorderState::Paused:
            return tr("Nahrávání neběží — zapne se se hrou", "Recording is off — it starts with the game");
        default: return tr("Nahrávání neběží", "Recording is not running");
    }
}

ClipInfo write_clip(const SaveJob& job) {
    const auto& settings = job.settings;
    const auto ffmpeg = require_ffmpeg(settings.ffmpeg_path);
    // Called after that wait, so the window reaches back over both parts: with 30 seconds of
    // buffer and 5 after, 35 seconds from now are 30 before the request.
    const auto replay = recorder().ring().last(Seconds{settings.buffer_secs + settings.post_secs});
    // The state was checked before the wait. A capture restarted since then may not have reached
    // its first key frame.
    if (!replay) throw ErrorChain{tr("buffer je zatím prázdný", "the buffer is still empty")};

    const auto library = to_path(settings.clips_dir);
    const auto folder = settings.game_folders ? child_path(library, job.game) : library;
    require_folder(folder);

    const auto stem = new_clip_stem(job.game);
    // Written under a provisional path and given its final name only after ffmpeg is through. An
    // exception before that leaves no clip under the final name.
    UnfinishedClip file{folder};
    FfmpegJob remux;
    // The replay shares ownership of its chunks until this function returns, so the ring may drop
    // those segments while ffmpeg still reads them.
    for (const auto& chunk : replay->chunks) remux.input.emplace_back(*chunk);
    const auto arguments = remux_arguments(replay->layout, settings.mic_volume, fs::absolute(file.path()));
    with_context("ffmpeg", [&] { run_ffmpeg(ffmpeg, arguments, remux); });
    return clip_info(library, file.finish_as(stem));
}

void report_saved(const SaveJob& job, const ClipInfo& clip) {
    if (job.settings.sound) play_chime();
    // Counted in units of 1,048,576 bytes: a file of 52,428,800 bytes shows as 50 MB.
    const auto megabytes = static_cast<double>(clip.size) / (1 << 20);
    job.announce(saved_message(fmt::format("{} · {} s · {} MB", clip.game, fmt_decimal(clip.duration, 0),
                                           fmt_decimal(megabytes, 0))));
    logger.info("clips: saved {} ({:.1f} s, {} B)", to_text(clip.path), clip.duration, clip.size);
    emit_json_event("clips-saved", clip);
    request_thumbnails(to_path(job.settings.clips_dir), {clip});
}

void report_failure(const SaveJob& job, const std::string& reason) {
    logger.warn("clips: saving failed: {}", reason);
    job.announce({"error", tr("Uložení selhalo", "Saving failed"), reason});
    emit_error_toast(tr("Uložení klipu selhalo: {}", "Saving the clip failed: {}", reason));
}

void save_clip(AskedFrom origin) {
    const auto job = current_job();
    if (const auto refusal = refusal_in(recorder().status().state)) {
        if (origin == AskedFrom::Outside) {
            job.announce({"error", tr("Klip neuložen", "Clip not saved"), *refusal});
        }
        emit_error_toast(*refusal);
        return;
    }
    logger.info("clips: saving clip of {}", job.game);
    job.announce({"saving", tr("Ukládám klip…", "Saving clip…"),
                  tr("{} · posledních {} s", "{} · last {} s", job.game, job.settings.buffer_secs)});
    emit_json_event("clips-saving");

    // Lets the ring take in what happens after the request. Only this background task waits.
    std::this_thread::sleep_for(Seconds{job.settings.post_secs});
    try {
        report_saved(job, write_clip(job));
    } catch (const std::exception& error) {
        report_failure(job, error_text(error));
    }
}

}  // namespace

void clips_save(AskedFrom origin) {
    if (!passes_debounce()) return;
    // Raised before the task is spawned; otherwise a wait for saves could see zero and return
    // before the task had begun.
    ++saves_under_way;
    spawn([origin] {
        // Lowers the count on every way out of the task, including an exception.
        const Finally done{[] { --saves_under_way; }};
        save_clip(origin);
    });
}

void wait_for_saves() {
    // The limit keeps a stuck save from holding up the caller for ever.
    const auto patience_ends = Clock::now() + 30s;
    while (saves_under_way > 0 && Clock::now() < patience_ends) std::this_thread::sleep_for(20ms);
}

}  // namespace qm::clips
