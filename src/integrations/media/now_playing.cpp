#include "integrations/media/now_playing.h"

#include <array>

#include "base/clock.h"
#include "base/encoding.h"
#include "base/guarded.h"
#include "integrations/media/players.h"

namespace qm::integrations {
namespace {

using platform::MediaPlayer;

/// Many players name a track a moment before they have its cover.
constexpr auto missing_cover_patience = 4s;

/// The player, title and artist, kept apart: any of them may hold the bar of the `thumbKey`.
using TrackKey = std::array<std::string, 3>;

struct ThumbCache {
    TrackKey key;
    std::optional<std::string> thumb;
    Clock::time_point read_at;
};

Guarded<ThumbCache> thumb_cache;

std::optional<std::string> read_thumb(MediaPlayer& player) try {
    const auto cover = player.cover();
    if (!cover) return std::nullopt;
    if (!cover->url.empty()) return cover->url;
    const auto type = cover->content_type.empty() ? "image/png" : cover->content_type;
    return "data:" + type + ";base64," + to_base64(cover->bytes);
} catch (const std::exception&) {
    return std::nullopt;
}

std::optional<std::string> cached_thumb(MediaPlayer& player, const TrackKey& key) {
    const auto cache = thumb_cache.lock();
    const bool holds =
        cache->key == key && (cache->thumb || Clock::now() - cache->read_at < missing_cover_patience);
    if (!holds) *cache = {key, read_thumb(player), Clock::now()};
    return cache->thumb;
}

std::string title_or_nothing(MediaPlayer& player) try {
    return player.track().title;
} catch (const std::exception&) {
    return {};
}

MediaSession read_media_session(MediaPlayer& player) {
    const auto id = id_or_nothing(player);
    return {id, media_source_name(id), title_or_nothing(player), player.is_playing()};
}

platform::MediaPlayback within_track(platform::MediaPlayback playback) {
    playback.duration = std::max(0.0, playback.duration);
    if (playback.duration > 0) playback.position = std::min(playback.position, playback.duration);
    return playback;
}

}  // namespace

std::optional<NowPlaying> read_now_playing(const platform::MediaPlayers& players,
                                           const std::optional<std::string>& prefer,
                                           const std::optional<std::string>& known_thumb) {
    auto* chosen = choose_media_session(players, prefer);
    if (!chosen) return std::nullopt;

    // A neighbour's identifier may be missing, but not the shown one's: the page keeps it as its choice.
    NowPlaying now{.id = chosen->id(), .track = chosen->track()};
    now.source = media_source_name(now.id);
    now.thumb_key = now.id + "|" + now.track.title + "|" + now.track.artist;
    if (known_thumb != any_thumb) {
        // Also when the caller holds it, so that the cache follows the track.
        auto thumb = cached_thumb(*chosen, {now.id, now.track.title, now.track.artist});
        if (known_thumb != now.thumb_key) now.thumb = std::move(thumb);
    }
    for (const auto& player : players.all) now.sessions.push_back(read_media_session(*player));
    now.playback = within_track(chosen->playback());
    return now;
}

}  // namespace qm::integrations
