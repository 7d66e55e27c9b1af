/*
 * Loads, corrects and stores the clip settings as JSON, with one copy in memory behind a lock. The
 * first access reads the file, falls back to the older application's file and then to the
 * defaults, and writes the result back. Later saves go to the file first and then to memory. They
 * store the values as given, so correcting them is up to the caller.
 */
#include "clips/settings.h"

#include <algorithm>
#include <set>

#include "base/files.h"
#include "base/guarded.h"
#include "base/text.h"
#include "core/json_files.h"
#include "core/product.h"
#include "platform/folders.h"

namespace qm::clips {
namespace {

fs::path legacy_settings_path() {
    return platform::roaming_data_folder().value_or("") / "ZerorezEzore" / "settings.json";
}

void write_settings_file(const ClipsSettings& settings) {
    replace_file(clips_settings_path(), pretty_json(to_json<OrderedJson>(settings)));
}

bool is_setting_key(std::string_view key) {
    // Built once by visiting the fields of a default object, so a newly added field is known here
    // without further change.
    static const auto keys = [] {
        std::set<std::string, std::less<>> names;
        const ClipsSettings any;
        ClipsSettings::fields(any,
                              [&](std::string_view name, const auto& /*field*/) { names.emplace(name); });
        return names;
    }();
    return keys.contains(key);
}

Guarded<ClipsSettings>& held_settings() {
    // Loaded on first use, and only once. The loading code must not ask for the current settings,
    // as that would enter this initialization again.
    static Guarded<ClipsSettings> held{load_or_migrate_clips_settings()};
    return held;
}

}  // namespace

fs::path default_clips_dir() {
    const auto drives = platform::spare_drives();
    // Only the first spare drive is looked at. Without it the videos folder is used, then the
    // profile folder, and failing both a path relative to the working directory.
    const bool has_drive_d = !drives.empty() && to_text(drives.front()).starts_with("D:");
    const auto parent = has_drive_d ? drives.front() : platform::videos_folder();
    return parent.value_or(platform::profile_folder().value_or("")) / "Quelmar Clips";
}

ClipsSettings ClipsSettings::from_json(const Json& value) {
    ClipsSettings settings;
    if (!value.is_array()) {
        read_fields(value, settings, "struct ClipsSettings");
        return settings;
    }
    std::size_t position = 0;
    // An array gives the fields by position, so their declared order is part of this format. An
    // array of three values sets the first three fields and leaves the rest at their defaults; one
    // with more values than fields is an error.
    fields(settings, [&]<class Field>(std::string_view /*key*/, Field& field) {
        if (position < value.size()) field = qm::from_json<Field>(value[position]);
        ++position;
    });
    if (value.size() > position) fail("invalid length {}, expected at most {}", value.size(), position);
    return settings;
}

void sanitize_clips_settings(ClipsSettings& settings) {
    const ClipsSettings defaults;
    // Numbers are moved to the nearest limit, 5 becoming 10 and 900 becoming 600, whereas an
    // unknown choice below falls back to its default.
    settings.buffer_secs = std::clamp<std::uint32_t>(settings.buffer_secs, 10, 600);
    settings.post_secs = std::clamp(settings.post_secs, 0.0, 10.0);
    if (settings.fps != 30 && settings.fps != 120) settings.fps = defaults.fps;
    if (settings.quality != "high" && settings.quality != "small") settings.quality = defaults.quality;
    settings.mic_volume = std::clamp(settings.mic_volume, 0.0, 3.0);
    settings.audio_offset_ms = std::clamp<std::int32_t>(settings.audio_offset_ms, -1000, 1000);
    if (is_blank(settings.hotkey)) settings.hotkey = defaults.hotkey;
    if (is_blank(settings.clips_dir)) settings.clips_dir = defaults.clips_dir;
}

bool needs_capture_restart(const ClipsSettings& before, const ClipsSettings& after) {
    // The settings whose change needs a new capture. One added to the capture must be listed here
    // too, or its change waits until the next capture starts. The seconds after the request, for
    // example, are read at saving and need no restart.
    const auto read_by_capture = [](const ClipsSettings& s) {
        return std::tie(s.fps, s.quality, s.monitor, s.draw_mouse, s.game_audio, s.game_device, s.mic,
                        s.mic_device, s.audio_offset_ms, s.ffmpeg_path);
    };
    return read_by_capture(before) != read_by_capture(after);
}

fs::path clips_settings_path() {
    return settings_dir() / "clips.json";
}

std::optional<ClipsSettings> load_clips_settings(const fs::path& file) {
    try {
        // A key that is no setting may stand twice: the older application's file has others.
        return ClipsSettings::from_json(parse_json_strictly(read_file(file), is_setting_key));
    } catch (const ErrorChain&) {
        return std::nullopt;
    }
}

ClipsSettings load_or_migrate_clips_settings() {
    const auto file = clips_settings_path();
    const auto stored = load_clips_settings(file);
    // The older file is also tried when the current one exists but cannot be read.
    auto settings = stored ? *stored : load_clips_settings(legacy_settings_path()).value_or(ClipsSettings{});
    sanitize_clips_settings(settings);
    try {
        // Must come before the write, which replaces the unreadable file.
        if (!stored && is_file(file)) keep_unreadable_copy(file);
        write_settings_file(settings);
    } catch (const std::exception&) {
        // The record serves all the same, and the next change reports that the file cannot be written.
    }
    return settings;
}

ClipsSettings current_clips_settings() {
    return held_settings().copy();
}

void save_clips_settings(const ClipsSettings& settings) {
    auto& held = held_settings();
    // If the write throws, memory keeps the old settings and still agrees with the file.
    write_settings_file(settings);
    held.set(settings);
}

fs::path clips_dir() {
    return to_path(held_settings().lock()->clips_dir);
}

}  // namespace qm::clips
