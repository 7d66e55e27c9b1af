#include "game/running_games.h"

#include "base/error.h"
#include "core/settings.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using game::ClosedGameClaim;
using game::FileChange;
using game::LaunchClaim;
using RunningGames = LauncherTest;

TEST_F(RunningGames, ARefusalNamesWhatHoldsTheInstanceInBothLanguages) {
    const auto play = [] { LaunchClaim claim{"a"}; };
    const auto change = [] { ClosedGameClaim claim{"a", FileChange::Delete}; };
    // Asked for on the Settings page, the data move names the instance as the player sees it.
    const auto move = [] { ClosedGameClaim claim{"a", "Můj svět"}; };
    const auto move_before_claims = [] {
        game::refuse_if_any_in_use([](const std::string& instance) { return instance + " shown"; });
    };
    const struct {
        std::optional<FileChange> holder;
        std::string english_to_move;
        std::string czech_to_move;
        const char* english_to_play;
        const char* czech_to_play;
        const char* english_to_change = nullptr;
        const char* czech_to_change = nullptr;
    } cases[] = {
        {std::nullopt, "The data can't be moved yet: close the game in the instance \"{}\" first.",
         "Data zatím nejde přesunout: nejdřív zavři hru v instanci „{}“.", "This instance is already running",
         "Tahle instance už běží", "Close the game first.", "Nejdřív zavři hru."},
        {FileChange::Delete, "The data can't be moved yet: the instance \"{}\" is being deleted.",
         "Data zatím nejde přesunout: instance „{}“ se právě maže.", "This instance is being deleted.",
         "Instance se právě maže."},
        {FileChange::Restore,
         "The data can't be moved yet: the instance \"{}\" is being restored from a backup.",
         "Data zatím nejde přesunout: instance „{}“ se právě obnovuje ze zálohy.",
         "This instance is being restored from a backup.", "Instance se právě obnovuje ze zálohy."},
        {FileChange::Optimizer,
         "The data can't be moved yet: the optimizer is running on the instance \"{}\".",
         "Data zatím nejde přesunout: na instanci „{}“ právě běží optimalizace.",
         "The optimizer is running on this instance.", "Na instanci právě běží optimalizace."},
        {FileChange::OptimizerUndo,
         "The data can't be moved yet: the optimization of the instance \"{}\" is being undone.",
         "Data zatím nejde přesunout: optimalizace instance „{}“ se právě vrací.",
         "The optimization of this instance is being undone.", "Optimalizace instance se právě vrací."},
        {FileChange::DataMove, "The data is already being moved.", "Data se už přesouvají.",
         "The data is being moved.", "Data se právě přesouvají."},
        {FileChange::Duplicate, "The data can't be moved yet: the instance \"{}\" is being copied.",
         "Data zatím nejde přesunout: instance „{}“ se právě kopíruje.", "This instance is being copied.",
         "Instance se právě kopíruje."},
    };
    for (const auto& [holder, english_to_move, czech_to_move, english_to_play, czech_to_play,
                      english_to_change, czech_to_change] : cases) {
        std::optional<LaunchClaim> game;
        std::optional<ClosedGameClaim> changing;
        if (holder) {
            changing.emplace("a", *holder);
        } else {
            game.emplace("a");
        }
        for (const auto& [language, to_move, to_play, to_change] :
             {std::tuple{"en", english_to_move, english_to_play, english_to_change},
              std::tuple{"cs", czech_to_move, czech_to_play, czech_to_change}}) {
            update_settings([&](Settings& settings) { settings.language = language; });
            EXPECT_EQ(refusal_of(play), to_play);
            // A change is told the same of another change.
            EXPECT_EQ(refusal_of(change), to_change ? to_change : to_play);
            EXPECT_EQ(refusal_of(move), fmt::format(fmt::runtime(to_move), "Můj svět"));
            EXPECT_EQ(refusal_of(move_before_claims), fmt::format(fmt::runtime(to_move), "a shown"));
        }
        EXPECT_EQ(refusal_of([] { LaunchClaim other{"b"}; }), "not refused");
    }
    EXPECT_EQ(refusal_of(play), "not refused");
    EXPECT_EQ(refusal_of(move_before_claims), "not refused");
}

}  // namespace
}  // namespace qm::test
