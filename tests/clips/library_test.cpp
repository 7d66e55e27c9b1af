/*
 * Exercises the clip library on real files: reading MP4 headers, listing, deleting, renaming and
 * planning a trim. The helpers number, box and track build tiny movies byte by byte, so that a
 * test can damage one field at a time. The fixture saves a scratch folder with a space and an
 * accented letter as the clips folder, and the library calls find it through those settings.
 */
#include "clips/library/library.h"

#include <future>

#include "base/text.h"
#include "clips/library/mp4.h"
#include "clips/library/names.h"
#include "clips/library/thumb_key.h"
#include "clips/library/trim_plan.h"
#include "clips/settings.h"
#include "support/fixtures.h"

namespace qm::clips {
namespace {

using namespace test;

// Writes the value with its highest byte first, as MP4 does. The multiplication binds before the
// shift, so number(8) shifts by 24, 16, 8 and 0 and gives 0, 0, 0, 8.
std::string number(std::uint64_t value, int length = 4) {
    std::string bytes;
    while (length-- > 0) bytes += static_cast<char>(value >> 8 * length);
    return bytes;
}

// The size field counts its own four bytes and the four of the type, so a payload of 4 bytes is
// stored as 12.
std::string box(const char* type, const std::string& payload) {
    return number(8 + payload.size()) + type + payload;
}

// The eight zero bytes stand for the version, flags and reserved field that come before the
// handler type in hdlr.
std::string track(const char* handler) {
    return box("trak", box("mdia", box("hdlr", number(0, 8) + handler)));
}

class LibraryTest : public LauncherTest {
protected:
    // Members are initialised before this body runs, so folder is ready although it is declared
    // further down. The empty last part saves the path with a trailing separator.
    LibraryTest() { save_clips_settings({.clips_dir = to_text(folder / "")}); }

    std::optional<Mp4Probe> probe(const std::string& bytes) {
        write_file(scratch("probed.mp4"), bytes);
        return probe_mp4(scratch("probed.mp4"));
    }

    const fs::path folder = scratch("Klipy ž");
};

TEST_F(LibraryTest, ReadsLengthAndTracksFromTheMovieBox) {
    // Version 1 of the header has 64-bit times: the 19 zeros cover the flags and two dates, then
    // come the time scale and the length. 5,000,000,500 units at 1000 a second make 5,000,000.5
    // seconds, a count that would not fit in 32 bits.
    const auto wide_header =
        box("mvhd", "\1" + std::string(19, '\0') + number(1000) + number(5'000'000'500, 8));
    // A size of 1 says that the real one follows the type in 8 bytes: 4 + 4 + 8 + 4 = 20.
    const auto wide_media = number(1) + "mdat" + number(20, 8) + "data";
    const auto file = wide_media + box("moov", wide_header + track("vide") + track("soun") + track("soun"));
    EXPECT_EQ(probe(file)->duration, 5'000'000.5);
    EXPECT_EQ(probe(file)->audio_tracks, 2U);

    // A size of 0 means that the box reaches to the end of the file.
    EXPECT_EQ(probe(number(0) + "moov" + track("soun"))->audio_tracks, 1U);
    // The time scale is zero here, which must give a length of 0 and not a division by it.
    EXPECT_EQ(probe(box("moov", box("mvhd", std::string(32, '\0'))))->duration, 0);
    // A box cannot be smaller than its 8-byte header; a size of 4 would lead the reader back into
    // the same box.
    EXPECT_FALSE(probe(number(4) + "free" + file));
    // Added to the current position, this size would wrap around.
    EXPECT_FALSE(probe(number(1) + "mdat" + number(UINT64_MAX, 8) + file));
    // The movie box comes last, so each shorter prefix either cuts it or lacks it.
    for (std::size_t length = 0; length < file.size(); ++length) EXPECT_FALSE(probe(file.substr(0, length)));
}

TEST_F(LibraryTest, PicturesKeepTheNamesThatEarlierVersionsGaveThem) {
    // The exact text is pinned because a different key would no longer find pictures stored under
    // the old one.
    EXPECT_EQ(clip_thumb_key({1'000'000, WallClock::time_point{1735787045s}}), "21b1972a65da4540");
}

TEST_F(LibraryTest, RefusesToOpenAFileAsItsFolder) {
    write_file(scratch("run.bat"), "");
    save_clips_settings({.clips_dir = to_text(scratch("run.bat"))});
    EXPECT_THROW(open_clips_folder(), ErrorChain);
}

TEST_F(LibraryTest, ListsTwoLevelsNewestFirstAndKnowsTheGame) {
    const char* const oldest_first[] = {"loose.MOV", "Space Game/2025-01-02 03-04-05.mp4",
                                        "Other/Přežití 2025-01-02 03-04-05.mkv"};
    // The files get times 10 seconds apart, so the expected order does not hang on how fast they
    // are written or how finely the disk keeps time.
    auto time = fs::file_time_type::clock::now();
    for (const auto* name : oldest_first) {
        write_file(folder / to_path(name), "");
        fs::last_write_time(folder / to_path(name), time += 10s);
    }
    write_files(folder,
                {{".~saving.mp4", ""}, {".thumbs/a.mp4", ""}, {"a/b/deep.mp4", ""}, {"notes.txt", ""}});

    std::vector<std::string> games;
    for (const auto& clip : list_clips(clips_dir())) games.push_back(clip.game);
    // The text before the date in a file name wins over the folder, so the clip in Other belongs
    // to Přežití. A clip named by its date alone takes its folder's name, and a loose one has no
    // game.
    EXPECT_THAT(games, ElementsAre("Přežití", "Space Game", ""));
    EXPECT_THAT(list_clips(scratch("missing")), IsEmpty());
}

TEST_F(LibraryTest, OnlyAFileInTheClipsFolderIsAClip) {
    // The second folder's name begins with the first one's, so a plain comparison of path
    // beginnings would take b.mp4 for a clip.
    write_files(scratch(""), {{"Klipy ž/Game/a.mp4", ""}, {"Klipy ž2/b.mp4", ""}});
    for (const auto& path : {folder, folder / "Game", folder / "gone.mp4"}) {
        EXPECT_EQ(error_of([&] { delete_clip(path); }), "clip not found");
    }
    // The path starts inside the clips folder and leaves it through "..", so it has to be resolved
    // before it is compared.
    EXPECT_EQ(error_of([&] { delete_clip(folder / ".." / to_path("Klipy ž2/b.mp4")); }),
              "the file is not in the clips folder");
    EXPECT_TRUE(is_file(folder / "Game" / "a.mp4"));
}

TEST_F(LibraryTest, RenamingNeitherHidesNorOverwrites) {
    write_files(folder, {{"a.mkv", "a"}, {"taken.mkv", "b"}});
    const auto rename = [&](const char* name) {
        return error_of([&] { rename_clip(folder / "a.mkv", name); });
    };
    for (const auto* name : {"???", " .. ", ".~draft", "../a"})
        EXPECT_EQ(rename(name), "invalid name") << name;
    EXPECT_EQ(rename("taken"), "a file with this name already exists");
    EXPECT_EQ(rename("a"), "no error");
    // The slash is dropped and the outer spaces and dots are trimmed, which leaves Nejlepší.
    EXPECT_EQ(rename("  Nej/lepší..  "), "no error");
    // Where names ignore case, the clip itself is not a file that holds the name.
    EXPECT_EQ(error_of([&] { rename_clip(folder / to_path("Nejlepší.mkv"), "NEJLEPŠÍ"); }), "no error");
    EXPECT_EQ(error_of([&] { rename_clip(folder / to_path("NEJLEPŠÍ.mkv"), "Nejlepší"); }), "no error");
    EXPECT_EQ(read_files(folder), (Files{{"Nejlepší.mkv", "a"}, {"taken.mkv", "b"}}));
}

TEST_F(LibraryTest, RenamingWaitsForASaveAndThenFindsTheNameTaken) {
    write_file(folder / "a.mp4", "a");
    auto saving = hold_clip_names();
    auto renaming =
        std::async(std::launch::async, [&] { return error_of([&] { rename_clip(folder / "a.mp4", "b"); }); });
    // The rename is still held up by the lock on clip names. Had it looked for b.mp4 before taking
    // the lock, it would miss the file written next.
    EXPECT_EQ(renaming.wait_for(100ms), std::future_status::timeout);
    write_file(folder / "b.mp4", "saved");
    saving.unlock();
    EXPECT_EQ(renaming.get(), "a file with this name already exists");
    EXPECT_EQ(read_files(folder), (Files{{"a.mp4", "a"}, {"b.mp4", "saved"}}));
}

// Each expected text is a fragment of the joined arguments. A speed of 1.0005, a speed of 0 and a
// blank caption all still copy the streams. Speeds are held between 0.25 and 4: 10 becomes 4, so
// the picture times are multiplied by 0.25 and the sound passes two atempo steps of 2. A precise
// cut encodes the picture again but copies the sound. In a caption the apostrophe becomes a
// typographic one and the colon is escaped.
TEST_F(LibraryTest, ATrimReEncodesOnlyWhenItMust) {
    const Mp4Probe hevc{.audio_tracks = 3, .is_hevc = true};
    const std::pair<TrimPlan, const char*> cases[] = {
        {{{.path = "in", .start = -1, .end = -1, .audio = "game", .speed = 1.0005}, hevc},
         "-ss 0.000 -t 0.100 -i in -map 0:v:0 -map 0:a:1 -c copy -disposition:a:0 default -tag:v hvc1 "
         "-movflags"},
        {{{.audio = "game", .text = " ", .speed = 0}, {.audio_tracks = 1}},
         "-map 0:a:0? -c copy -disposition:a:0 default -movflags"},
        {{{.audio = "all", .precise = true}, hevc}, "yuv420p -c:a copy -disposition:a:0 default -movflags"},
        {{{.precise = true}, {}, true}, "-bf 3 -c:a copy -disposition:a:0 default -tag:v hvc1"},
        {{{.speed = 10}}, "-vf setpts=0.250000*PTS -af atempo=2.0,atempo=2.0000 -c:a aac"},
        {{{.speed = 0.1}}, "-vf setpts=4.000000*PTS -af atempo=0.5,atempo=0.5000 -c:a aac"},
        {{{.text = "it's 1:0"}, {}, false, "arial.ttf"},
         R"(-vf drawtext=fontfile=arial.ttf:expansion=none:text='it’s 1\:0':)"},
    };
    for (const auto& [plan, expected] : cases)
        EXPECT_THAT(join(trim_arguments(plan), " "), HasSubstr(expected));
}

}  // namespace
}  // namespace qm::clips
