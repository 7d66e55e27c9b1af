/*
 * Forwards the feed's requests to the social server and publishes clips to it. Publishing converts
 * the clip in a temporary folder, uploads the video, then a thumbnail taken from it, and at last
 * posts the addresses with the player's texts. Opening a shared clip is separate and only compares
 * the address with the configured servers.
 */
#include "social/feed.h"

#include "base/files.h"
#include "base/record.h"
#include "clips/ffmpeg.h"
#include "clips/library/library.h"
#include "core/installation.h"
#include "host/host.h"
#include "host/opener.h"
#include "social/requests.h"
#include "social/session.h"

namespace qm::social {
namespace {

// Used for the conversion and for the "height" that is posted, so the two agree.
constexpr int feed_height = 720;

// After the input, "-t 60" limits the output to its first minute. The width -2 keeps the
// proportions and rounds to an even number, which yuv420p needs: 1920x1080 becomes 1280x720.
// "+faststart" moves the index to the front of the file, so playback can begin before the download
// is complete.
void transcode_feed_clip(const fs::path& ffmpeg, const fs::path& clip, const fs::path& video) {
    clips::run_ffmpeg(ffmpeg, {"-i",        to_text(clip), "-t",
                               "60",        "-vf",         fmt::format("scale=-2:{}", feed_height),
                               "-c:v",      "libx264",     "-preset",
                               "veryfast",  "-crf",        "23",
                               "-pix_fmt",  "yuv420p",     "-c:a",
                               "aac",       "-b:a",        "128k",
                               "-movflags", "+faststart",  to_text(video)});
}

/// Answers the thumbnail's address. A clip is worth publishing without one, so a failure answers none.
std::string upload_thumbnail(const fs::path& ffmpeg, const fs::path& video) {
    // Lies beside the video under the same name, and so in the publisher's temporary folder.
    const auto picture = fs::path{video}.replace_extension("jpg");
    try {
        clips::run_ffmpeg(ffmpeg, {"-ss", "1", "-i", to_text(video), "-frames:v", "1", "-vf", "scale=-2:360",
                                   to_text(picture)});
        return text_at(upload_social_file(picture), "url");
    } catch (const std::exception&) {
        return {};
    }
}

bool is_shared_clip(const std::string& url) {
    const auto lies_under = [&](const std::string& server, const char* path) {
        // An empty server setting must match nothing, or the bare path would count as a prefix.
        // The path's leading slash ends the host name, so a longer host that merely begins alike
        // does not match.
        return !server.empty() && url.starts_with(server + path);
    };
    return lies_under(installation().api_url, "/u/") || lies_under(installation().mirror_url, "/quelmar/u/");
}

}  // namespace

Json clips_feed(std::uint32_t offset, const std::string& hashtag, const std::string& player, bool mine) {
    return social_get(with_query("/clips/feed", {{"offset", std::to_string(offset)},
                                                 {"hashtag", hashtag},
                                                 {"player", player},
                                                 {"mine", mine ? "true" : "false"}}));
}

Json like_feed_clip(const std::string& id) {
    return social_post("/clips/like", {{"id", id}});
}

Json report_feed_clip(const std::string& id, const std::string& reason) {
    return social_post("/clips/report", {{"id", id}, {"reason", reason}});
}

Json delete_feed_clip(const std::string& id) {
    return social_post("/clips/delete", {{"id", id}});
}

Json publish_clip(const fs::path& clip, const ClipPost& post) {
    // The clip's path and ffmpeg are settled first, since a failure here costs nothing yet.
    const auto source = clips::clip_path_in_folder(clip);
    const auto ffmpeg = clips::require_ffmpeg();
    // Asked now, so that nobody waits for the conversion only to learn that they are signed out.
    social_session();

    // Has to outlive both uploads, because the video and its thumbnail are read from it.
    const TemporaryFolder folder;
    const auto video = folder.path() / to_path(fmt::format("quelmar-feed-{}.mp4", unix_milliseconds()));
    transcode_feed_clip(ffmpeg, source, video);
    const auto url = as_text(json_at(upload_social_file(video), "url"));
    // Without the video's address there is nothing to publish. A missing thumbnail, in contrast,
    // is posted as an empty "thumb".
    if (!url) fail("upload returned no url");

    Json body = to_json(post);
    // Adds to the post's own fields. The thumbnail is made from the converted video, not from the
    // source.
    body.update({{"url", *url}, {"thumb", upload_thumbnail(ffmpeg, video)}, {"height", feed_height}});
    return social_post("/clips/publish", body);
}

void open_shared_clip(const std::string& url) {
    if (!is_shared_clip(url)) fail("only shared clips can be opened");
    if (!host::host_handle()) fail("launcher not ready");
    host::open_url_for_page(url);
}

}  // namespace qm::social
