#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The programs that tell the system what they play: media sessions on Windows, MPRIS players on Linux. Every
// call may wait for that program, and throws the system's message when it fails.
namespace qm::platform {

struct MediaTrack {
    std::string title;
    std::string artist;
    std::string album;
};

struct MediaPlayback {
    /// Seconds, as of this moment: a position that the system stored earlier is moved on while it plays.
    double position = 0;
    /// Seconds; zero or less when unknown.
    double duration = 0;
    bool playing = false;
    // What cannot be read keeps these values.
    bool can_next = true;
    bool can_previous = true;
    bool can_seek = false;
};

struct MediaCover {
    /// May be empty.
    std::string content_type;
    std::string bytes;
    /// In place of the two, from a program that only names its picture: a data or web address.
    std::string url;
};

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    /// The identifier of the program.
    virtual std::string id() = 0;
    /// False when it cannot be read.
    virtual bool is_playing() = 0;

    virtual MediaTrack track() = 0;
    virtual MediaPlayback playback() = 0;
    virtual std::optional<MediaCover> cover() = 0;

    // These answer false when the program refuses.
    virtual bool skip_next() = 0;
    virtual bool skip_previous() = 0;
    virtual bool toggle_play_pause() = 0;
    /// `seconds` is a number, but may be out of any range.
    virtual bool seek(double seconds) = 0;
};

struct MediaPlayers {
    /// In the system's order.
    std::vector<std::unique_ptr<MediaPlayer>> all;
    /// The one that the system treats as current, where it names one: the same session as one of `all`, which
    /// may share its identifier with others, as two tabs of one browser do.
    std::unique_ptr<MediaPlayer> current;
};

/// A fresh view, meant for one use on the calling thread.
MediaPlayers list_media_players();

}  // namespace qm::platform
