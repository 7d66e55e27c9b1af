/*
 * Checks how a clip gets its game name from the window in front, and when the instance started by
 * the launcher decides instead. Both tests run tables of inputs through pure name functions, so no
 * case depends on another. The results must also serve as file names, hence the cases with dots
 * and question marks.
 */
#include "clips/game_name.h"

#include "support/fixtures.h"

namespace qm::clips {
namespace {

TEST(GameNameTest, ComesFromTheTitleOrElseFromTheProgram) {
    // A number ends the title unless it comes first: "1234567 wins" stays whole. "2048" alone and
    // a title of 33 letters fall back to the program, whose build suffixes are cut, so
    // SpaceGame-Win64-Shipping.exe gives SpaceGame.
    const std::pair<platform::ForegroundWindow, const char*> cases[] = {
        {{"Minecraft* 1.21.4 - Multiplayer (3rd-party Server)", "C:/java/javaw.exe"}, "Minecraft"},
        {{"Episode: Part 2", "game.exe"}, "Episode Part"},
        {{"Vol. — 1234567", "game.exe"}, "Vol"},
        {{"1234567 wins", "game.exe"}, "1234567 wins"},
        {{"Dobrodružství\u00a01.2\u3000beta", "game.exe"}, "Dobrodružství"},
        {{"2048", "game.exe"}, "game"},
        {{std::string(33, 'x'), "SpaceGame-Win64-Shipping.exe"}, "SpaceGame"},
        {{"", "Game-x64_EAC.exe"}, "Game"},
        {{"Search", "SearchHost.exe"}, "Desktop"},
        {{"Secret", ""}, "Desktop"},
        {{"???", "game.exe"}, "Clip"},
        {{"..", "game.exe"}, "Clip"},
        {{".~x", "game.exe"}, "~x"},
    };
    for (const auto& [window, name] : cases) EXPECT_EQ(game_name_from_window(window), name);
}

TEST(GameNameTest, AMinecraftWindowIsNamedAfterItsInstanceWithinTheLibrary) {
    const platform::ForegroundWindow minecraft{"", "JAVAW.exe"};
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"Přežití 1.21", "Přežití 1.21"}, {"../../PvP?", "PvP"}, {".x", "x"}, {"..", "JAVAW"}, {{}, "JAVAW"}};
    for (const auto& [launched, name] : cases) {
        EXPECT_EQ(choose_game_name(minecraft, launched, System::Windows), name);
    }
    // A window with its own title beats the launched instance. With no window details, Linux takes
    // the instance's name while Windows answers Desktop.
    EXPECT_EQ(choose_game_name({"Chess", "chess.exe"}, "PvP", System::Linux), "Chess");
    EXPECT_EQ(choose_game_name({}, "PvP", System::Windows), "Desktop");
    EXPECT_EQ(choose_game_name({}, "PvP", System::Linux), "PvP");
}

}  // namespace
}  // namespace qm::clips
