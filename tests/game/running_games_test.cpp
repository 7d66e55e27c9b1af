/*
 * Lets one claim at a time hold an instance and checks what the others are told when they ask for
 * it. A claim lasts as long as its object, so the tests take one by creating it and give it up by
 * leaving the scope. The table pairs each holder with the refusals for moving the data, playing
 * and changing files, in English and in Czech.
 */
#include "game/running_games.h"

#include "base/error.h"
#include "core/settings.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using game::ClosedGameClaim;
using game::DataMoveClaim;
using game::FileChange;
using game::LaunchClaim;
using RunningGames = LauncherTest;

TEST_F(RunningGames, ARefusalNamesWhatHoldsTheInstanceInBothLanguages) {
    // If it is granted, the claim ends with the call, so asking leaves nothing behind for the next
    // check.
    const auto play = [] { LaunchClaim claim{"a"}; };
    const auto change = [] { ClosedGameClaim claim{"a", game::deleting}; };
    // Asked for on the Settings page, the data move names the instance as the player sees it.
    const auto move = [] { DataMoveClaim claim{"a", "Můj svět"}; };
    // This check takes no claim. It gets a function that turns the id into the name to show, so
    // "a" must appear as "a shown".
    const auto move_before_claims = [] {
        game::refuse_if_any_in_use([](const std::string& instance) { return instance + " shown"; });
    };
    enum class Holder { Game, Change, DataMove };
    const struct {
        Holder holder;
        // Set for the rows whose holder is a change, the one case below that reads it.
        std::optional<FileChange> change;
        std::string english_to_move;
        std::string czech_to_move;
        const char* english_to_play;
        const char* czech_to_play;
        // Null means that a change is refused with the same words as a launch; just the row of the
        // running game has words of its own.
        const char* english_to_change = nullptr;
        const char* czech_to_change = nullptr;
    } cases[] = {
        {Holder::Game, std::nullopt,
         "The data can't be moved yet: close the game in the instance \"{}\" first.",
         "Data zatím nejde přesunout: nejdřív zavři hru v instanci „{}“.", "This instance is already running",
         "Tahle instance už běží", "Close the game first.", "Nejdřív zavři hru."},
        {Holder::Change, game::deleting, "The data can't be moved yet: the instance \"{}\" is being deleted.",
         "Data zatím nejde přesunout: instance „{}“ se právě maže.", "This instance is being deleted.",
         "Instance se právě maže."},
        {Holder::Change, game::restoring,
         "The data can't be moved yet: the instance \"{}\" is being restored from a backup.",
         "Data zatím nejde přesunout: instance „{}“ se právě obnovuje ze zálohy.",
         "This instance is being restored from a backup.", "Instance se právě obnovuje ze zálohy."},
        {Holder::DataMove, std::nullopt, "The data is already being moved.", "Data se už přesouvají.",
         "The data is being moved.", "Data se právě přesouvají."},
        {Holder::Change, game::copying, "The data can't be moved yet: the instance \"{}\" is being copied.",
         "Data zatím nejde přesunout: instance „{}“ se právě kopíruje.", "This instance is being copied.",
         "Instance se právě kopíruje."},
    };
    for (const auto& [holder, file_change, english_to_move, czech_to_move, english_to_play, czech_to_play,
                      english_to_change, czech_to_change] : cases) {
        // These live for one round of the loop. Were they declared outside it, the claim of one
        // row would still be held when the next row takes its own.
        std::optional<LaunchClaim> game;
        std::optional<ClosedGameClaim> changing;
        std::optional<DataMoveClaim> moving;
        switch (holder) {
            case Holder::Game: game.emplace("a"); break;
            case Holder::Change: changing.emplace("a", *file_change); break;
            case Holder::DataMove: moving.emplace("a", "Můj svět"); break;
        }
        for (const auto& [language, to_move, to_play, to_change] :
             {std::tuple{"en", english_to_move, english_to_play, english_to_change},
              std::tuple{"cs", czech_to_move, czech_to_play, czech_to_change}}) {
            // The language changes while the claim is held, so the text must be chosen when the
            // refusal is made and not when the claim was taken.
            update_settings([&](Settings& settings) { settings.language = language; });
            EXPECT_EQ(refusal_of(play), to_play);
            // A change is told the same of another change.
            EXPECT_EQ(refusal_of(change), to_change ? to_change : to_play);
            // The pattern comes from the table, so it cannot be checked at compile time. The row
            // of the data move has no "{}", and the name is then simply ignored.
            EXPECT_EQ(refusal_of(move), fmt::format(fmt::runtime(to_move), "Můj svět"));
            EXPECT_EQ(refusal_of(move_before_claims), fmt::format(fmt::runtime(to_move), "a shown"));
        }
        // A claim covers the instance it names and no other, and that goes for the data move as
        // well.
        EXPECT_EQ(refusal_of([] { LaunchClaim other{"b"}; }), "not refused");
    }
    // By now the last holder is gone, so the same requests must be granted.
    EXPECT_EQ(refusal_of(play), "not refused");
    EXPECT_EQ(refusal_of(move_before_claims), "not refused");
}

}  // namespace
}  // namespace qm::test
