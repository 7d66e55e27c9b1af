/*
 * Takes all permissions from a mods folder and a Java runtime folder, then has the launcher look
 * into both. A folder that cannot be listed must count as one with nothing in it: no error, no
 * runtime found and no Sodium options written.
 */
#include "base/guarded.h"
#include "game/game_options.h"
#include "game/java.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace qm::game {
namespace {

using namespace test;
using UnlistableFolders = LauncherTest;

TEST_F(UnlistableFolders, HoldNeitherSodiumNorARuntime) {
    const auto game_dir = scratch("game");
    const auto runtime = scratch("java/21");
    write_file(game_dir / "mods" / "sodium-fabric-0.6.13+mc1.21.5.jar", "");
    write_file(runtime / "jre" / "bin" / "javaw.exe", "");
    for (const auto& folder : {game_dir / "mods", runtime}) fs::permissions(folder, fs::perms::none);
    // Gives the permissions back however the test ends, since their owner could not otherwise
    // empty the folders.
    const Finally readable{[&] {
        for (const auto& folder : {game_dir / "mods", runtime}) fs::permissions(folder, fs::perms::owner_all);
    }};

    // Permissions do not hold back the superuser, who would find both files.
    as_a_player([&] {
        EXPECT_EQ(error_of([&] { tune_sodium_options(game_dir, 8); }), "no error");
        std::optional<fs::path> found;
        EXPECT_EQ(error_of([&] { found = find_javaw(runtime, System::Windows); }), "no error");
        EXPECT_EQ(found, std::nullopt);
    });
    EXPECT_FALSE(path_exists(sodium_options_file(game_dir)));
}

}  // namespace
}  // namespace qm::game
