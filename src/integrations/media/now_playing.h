#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/media_players.h"

namespace qm::integrations {

struct MediaSession {
    std::string id;
    std::string source;
    std::string title;
    bool playing = false;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("source", self.source);
        field("title", self.title);
        field("playing", self.playing);
    }
};

struct NowPlaying {
    std::string id;
    std::string source;
    platform::MediaTrack track;
    /// The cover as an address; absent also when the caller already holds it.
    std::optional<std::string> thumb;
    /// Names the cover, whether it is there or not.
    std::string thumb_key;
    platform::MediaPlayback playback;
    /// Every player, this one included.
    std::vector<MediaSession> sessions;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("source", self.source);
        field("title", self.track.title);
        field("artist", self.track.artist);
        field("album", self.track.album);
        field("thumb", self.thumb);
        field("thumbKey", self.thumb_key);
        field("position", self.playback.position);
        field("duration", self.playback.duration);
        field("playing", self.playback.playing);
        field("canNext", self.playback.can_next);
        field("canPrev", self.playback.can_previous);
        field("canSeek", self.playback.can_seek);
        field("sessions", self.sessions);
    }
};

/// As `known_thumb`, asks for no cover at all.
constexpr const char* any_thumb = "*";

/// Nothing when there is no player. `known_thumb` is the `thumb_key` of the cover that the caller holds.
std::optional<NowPlaying> read_now_playing(const platform::MediaPlayers& players,
                                           const std::optional<std::string>& prefer,
                                           const std::optional<std::string>& known_thumb);

}  // namespace qm::integrations
