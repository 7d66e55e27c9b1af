#include "clips/library/thumbnails.h"

#include <set>

#include "base/files.h"
#include "base/guarded.h"
#include "base/tasks.h"
#include "clips/ffmpeg.h"
#include "clips/library/mp4.h"
#include "clips/library/thumb_key.h"
#include "clips/settings.h"
#include "core/events.h"
#include "core/staging.h"
#include "platform/file_manager.h"

namespace qm::clips {
namespace {

constexpr int filmstrip_frames = 16;

SerialWorker thumbnail_worker;
Guarded<std::set<fs::path>> pending_clips;

enum class Hide { NewFolder, Nothing };

/// Staged, because a picture that exists is never made again. Only the thumbnails hide a folder that they
/// make; one that a filmstrip makes first stays as the system shows it.
void render_picture(const fs::path& ffmpeg, Arguments arguments, const fs::path& picture, Hide hide) {
    if (fs::create_directories(picture.parent_path()) && hide == Hide::NewFolder) {
        platform::mark_hidden(picture.parent_path());
    }
    StagedFile staged{fs::absolute(picture)};
    append(arguments, {"-frames:v", "1", "-f", "mjpeg", to_text(staged.path())});
    run_ffmpeg(ffmpeg, arguments, {.priority = platform::Priority::BelowNormal});
    if (size_of_file(staged.path()).value_or(0) == 0) fail("ffmpeg found no picture in the clip");
    staged.commit(Flush::No);
}

void make_thumbnail(const fs::path& clips_folder, const ClipInfo& clip) {
    const Finally done{[&] { pending_clips.lock()->erase(clip.path); }};
    try {
        const auto thumb = clip_thumb_path(clips_folder, stamp_of(clip.path));
        // What the player wanted to keep happened shortly before the key was pressed.
        const auto moment = clip.duration > 4 ? clip.duration - 3 : clip.duration / 2;
        render_picture(require_ffmpeg(),
                       {"-ss", fmt::format("{:.2f}", moment), "-i", to_text(fs::absolute(clip.path)), "-vf",
                        "scale=480:-2", "-q:v", "4", "-threads", "2"},
                       thumb, Hide::NewFolder);
        emit_json_event("clips-thumb", Json{{"path", to_text(clip.path)}, {"thumb", to_text(thumb)}});
    } catch (const std::exception&) {
        // The card shows an empty frame, and the next listing asks again.
    }
}

}  // namespace

void request_thumbnails(const fs::path& clips_folder, const std::vector<ClipInfo>& clips) {
    for (const auto& clip : clips) {
        if (clip.thumb || !pending_clips.lock()->insert(clip.path).second) continue;
        thumbnail_worker.post([clips_folder, clip] { make_thumbnail(clips_folder, clip); });
    }
}

fs::path clip_filmstrip(const fs::path& path) {
    const auto clip = clip_path_in_folder(path);
    const auto ffmpeg = require_ffmpeg();
    auto strip = clip_strip_path(clips_dir(), stamp_of(clip));
    if (is_file(strip)) return strip;

    const auto probe = probe_mp4(clip);
    const auto duration = probe ? std::max(probe->duration, 1.0) : 60.0;
    // Only key frames are decoded. The last one is held, or the strip would be black from there to its end.
    const auto filter =
        fmt::format("tpad=stop=-1:stop_mode=clone,fps={:.5f}:round=down,scale=192:-2,tile={}x1",
                    filmstrip_frames / duration, filmstrip_frames);
    render_picture(ffmpeg, {"-skip_frame", "nokey", "-i", to_text(clip), "-an", "-vf", filter, "-q:v", "5"},
                   strip, Hide::Nothing);
    return strip;
}

}  // namespace qm::clips
