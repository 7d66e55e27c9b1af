#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/record.h"

namespace qm::clips {

fs::path default_clips_dir();

struct ClipsSettings {
    std::string clips_dir = to_text(default_clips_dir());
    std::string hotkey = "F8";
    std::uint32_t buffer_secs = 60;
    /// How long the recording goes on after a save was asked for.
    double post_secs = 1.0;
    std::uint32_t fps = 60;
    std::string quality = "balanced";
    std::uint32_t monitor = 0;
    bool draw_mouse = true;
    bool game_audio = true;
    /// An empty device name follows the system's default.
    std::string game_device;
    bool mic = true;
    std::string mic_device;
    double mic_volume = 1.0;
    std::int32_t audio_offset_ms = 0;
    bool overlay = true;
    bool sound = true;
    bool game_folders = true;
    std::string ffmpeg_path;
    bool enabled = true;

    bool operator==(const ClipsSettings&) const = default;

    /// Takes an object, or an array of the values in the order of the fields.
    static ClipsSettings from_json(const Json& value);

    static void fields(auto& self, auto&& field) {
        field("clipsDir", self.clips_dir);
        field("hotkey", self.hotkey);
        field("bufferSecs", self.buffer_secs);
        field("postSecs", self.post_secs);
        field("fps", self.fps);
        field("quality", self.quality);
        field("monitor", self.monitor);
        field("drawMouse", self.draw_mouse);
        field("gameAudio", self.game_audio);
        field("gameDevice", self.game_device);
        field("mic", self.mic);
        field("micDevice", self.mic_device);
        field("micVolume", self.mic_volume);
        field("audioOffsetMs", self.audio_offset_ms);
        field("overlay", self.overlay);
        field("sound", self.sound);
        field("gameFolders", self.game_folders);
        field("ffmpegPath", self.ffmpeg_path);
        field("enabled", self.enabled);
    }
};

void sanitize_clips_settings(ClipsSettings& settings);

/// Whether a running capture has to start again to follow the change.
bool needs_capture_restart(const ClipsSettings& before, const ClipsSettings& after);

fs::path clips_settings_path();
/// Nothing when the file cannot be read or is not valid as a whole.
std::optional<ClipsSettings> load_clips_settings(const fs::path& file);
/// From "clips.json", else from the older clip application's file, else the defaults. Writes the result back.
ClipsSettings load_or_migrate_clips_settings();

/// A copy of the settings in use, which the first call loads.
ClipsSettings current_clips_settings();
/// Saves the record and then puts it in use, so a failure changes nothing.
void save_clips_settings(const ClipsSettings& settings);

/// The clips folder of the settings in use.
fs::path clips_dir();

}  // namespace qm::clips
