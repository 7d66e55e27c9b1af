/*
 * Checks the two kinds of settings files that the launcher edits for the player: the game's
 * options.txt, changed for recording and put back later, and Sodium's options, written once to
 * suit the number of processor threads. In both, what the player has set must survive repeated
 * calls.
 */
#include "game/game_options.h"

#include "core/json_files.h"
#include "support/fixtures.h"

namespace qm::game {
namespace {

using namespace test;
using GameOptions = LauncherTest;

TEST_F(GameOptions, RecordingModeGivesBackWhatThePlayerHad) {
    const auto game = scratch("game");
    const auto options = game / "options.txt";
    // Not UTF-8, as old versions write it.
    write_file(options,
               "narrator:2\r\nlastServer:\xE8"
               "esko.cz:25565\r\nbobView:true\r\n");
    write_default_options(game);
    apply_recording_options(true, game);
    // The second call must not save the recording values over the player's own.
    apply_recording_options(true, game);
    EXPECT_THAT(read_file(options), StartsWith("narrator:0\nlastServer:\xE8"
                                               "esko.cz:25565\nbobView:false\nfovEffectScale:0.0\n"));
    EXPECT_EQ(read_file(game / ".quelmar/options.before-recording.txt"), "bobView:true\nnarrator:2\n");

    // A setting changed while recording mode is on has to outlast the restore. The line
    // fovEffectScale goes away, as the player had none, and so does the saved copy.
    write_file(options, read_file(options) + "fov:0.5\n");
    apply_recording_options(false, game);
    EXPECT_EQ(read_files(game), (Files{{"options.txt",
                                        "narrator:2\nlastServer:\xE8"
                                        "esko.cz:25565\nbobView:true\nfov:0.5\n"}}));

    // With no saved copy there is nothing to restore, so even the line ends stay.
    write_file(options, "untouched\r\n");
    apply_recording_options(false, game);
    EXPECT_EQ(read_file(options), "untouched\r\n");
}

TEST_F(GameOptions, OnlySodiumWithoutOptionsIsTuned) {
    const auto game = scratch("game");
    // Neither name counts as Sodium: one is an add-on, the other has no version.
    write_files(game / "mods", {{"sodium-extra-0.6.jar", ""}, {"sodium.jar", ""}});
    tune_sodium_options(game, 8);
    EXPECT_FALSE(path_exists(sodium_options_file(game)));

    write_file(game / "mods/Sodium-Fabric-0.6.13+mc1.21.5.jar", "");
    for (const auto& [threads, builders] : {std::pair{4u, 1}, {5u, 2}, {12u, 3}, {13u, 0}}) {
        fs::remove(sodium_options_file(game));
        tune_sodium_options(game, threads);
        // The file exists by now, so a call with another thread count must leave it alone.
        tune_sodium_options(game, 1);
        EXPECT_EQ(
            json_at(read_file_checked(sodium_options_file(game)), "performance", "chunk_builder_threads"),
            builders);
    }
}

}  // namespace
}  // namespace qm::game
