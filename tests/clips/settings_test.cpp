/*
 * Checks how clips settings are read, corrected and taken over from an older application's file.
 * Loading gives nothing when the text is not valid or a value has the wrong type, and
 * sanitize_clips_settings then pulls readable values into their ranges.
 * load_or_migrate_clips_settings works on the real settings path, so the fixture clears that file
 * before a test and the older application's folder after it.
 */
#include "clips/settings.h"

#include "core/product.h"
#include "support/fixtures.h"

namespace qm::clips {
namespace {

using namespace test;

class ClipsSettingsTest : public LauncherTest {
protected:
    ClipsSettingsTest() { remove_quietly(clips_settings_path()); }
    ~ClipsSettingsTest() override { remove_quietly(legacy_file.parent_path()); }

    std::optional<ClipsSettings> load(std::string_view text) {
        write_file(scratch("clips.json"), text);
        return load_clips_settings(scratch("clips.json"));
    }

    const fs::path legacy_file = settings_dir().parent_path() / "ZerorezEzore" / "settings.json";
};

TEST_F(ClipsSettingsTest, ValuesOutOfRangeAreBroughtBack) {
    // Numbers go to the nearest limit, so 601 becomes 600, while an unknown frame rate or quality
    // and a blank text give the default. " F9 " keeps its spaces. A repeated key is harmless if
    // the settings do not know it, and a list fills the fields in their order.
    const std::pair<const char*, ClipsSettings> cases[] = {
        {R"({"bufferSecs": 0, "postSecs": -3, "audioOffsetMs": -5000})",
         {.buffer_secs = 10, .post_secs = 0, .audio_offset_ms = -1000}},
        {R"({"bufferSecs": 601, "postSecs": 12.5, "micVolume": 5, "audioOffsetMs": 2500})",
         {.buffer_secs = 600, .post_secs = 10, .mic_volume = 3, .audio_offset_ms = 1000}},
        {R"({"fps": 144, "quality": "High", "hotkey": "  ", "clipsDir": " ", "other": [1]})", {}},
        {R"({"fps": 30, "hotkey": " F9 ", "monitor": 7})", {.hotkey = " F9 ", .fps = 30, .monitor = 7}},
        {R"({"theme": "dark", "fps": 30, "theme": "light"})", {.fps = 30}},
        {R"(["klipy", "F7", 90])", {.clips_dir = "klipy", .hotkey = "F7", .buffer_secs = 90}},
    };
    for (const auto& [text, expected] : cases) {
        auto settings = load(text).value();
        sanitize_clips_settings(settings);
        EXPECT_EQ(to_json(settings), to_json(expected)) << text;
    }
}

TEST_F(ClipsSettingsTest, OneBadValueSpoilsTheWholeFile) {
    // A bufferSecs of 0 can be corrected, but -1 does not fit its unsigned type and fails the
    // load. 2147483648 is one more than a 32-bit int holds, and a known key may not appear twice.
    for (const auto* text :
         {"", R"({"bufferSecs": -1})", R"({"bufferSecs": 30.5})", R"({"hotkey": null})",
          R"({"audioOffsetMs": 2147483648})", R"({"fps": 30, "fps": 30})", "{} x", "[1]"}) {
        EXPECT_FALSE(load(text)) << text;
    }
}

TEST_F(ClipsSettingsTest, ADamagedFileIsKeptAsideAndTheOlderApplicationsSettingsTakeOver) {
    write_file(clips_settings_path(), "{ damaged");
    write_file(legacy_file, R"({"bufferSecs": 120, "micVolume": 0.15, "theme": "dark"})");

    EXPECT_EQ(load_or_migrate_clips_settings(), (ClipsSettings{.buffer_secs = 120, .mic_volume = 0.15}));
    const auto written = read_file(clips_settings_path());
    // The migrated settings are written out in full, with defaults such as F8 for what the older
    // file did not name.
    EXPECT_THAT(written, HasSubstr("  \"hotkey\": \"F8\",\n  \"bufferSecs\": 120,\n  \"postSecs\": 1.0,\n"));
    EXPECT_THAT(written, Not(HasSubstr("theme")));
    EXPECT_THAT(read_files(settings_dir()),
                testing::Contains(testing::Pair(StartsWith("clips.json.unreadable"), "{ damaged")));
}

}  // namespace
}  // namespace qm::clips
