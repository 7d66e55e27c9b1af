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

std::string refusal_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
    return "not refused";
}

TEST_F(RunningGames, ARefusalNamesWhatHoldsTheInstanceInBothLanguages) {
    const auto play = [] { LaunchClaim claim{"a"}; };
    const auto change = [] { ClosedGameClaim claim{"a", FileChange::Delete}; };
    const struct {
        std::optional<FileChange> holder;
        const char* english_to_play;
        const char* czech_to_play;
        const char* english_to_change;
        const char* czech_to_change;
    } cases[] = {
        {std::nullopt, "This instance is already running", "Tahle instance už běží", "Close the game first.",
         "Nejdřív zavři hru."},
        {FileChange::Delete, "This instance is being deleted.", "Instance se právě maže."},
        {FileChange::Restore, "This instance is being restored from a backup.",
         "Instance se právě obnovuje ze zálohy."},
        {FileChange::Optimizer, "The optimizer is running on this instance.",
         "Na instanci právě běží optimalizace."},
        {FileChange::OptimizerUndo, "The optimization of this instance is being undone.",
         "Optimalizace instance se právě vrací."},
        {FileChange::DataMove, "The data is being moved.", "Data se právě přesouvají."},
        {FileChange::Duplicate, "This instance is being copied.", "Instance se právě kopíruje."},
    };
    for (const auto& [holder, english_to_play, czech_to_play, english_to_change, czech_to_change] : cases) {
        std::optional<LaunchClaim> game;
        std::optional<ClosedGameClaim> changing;
        if (holder) {
            changing.emplace("a", *holder);
        } else {
            game.emplace("a");
        }
        for (const auto& [language, to_play, to_change] :
             {std::tuple{"en", english_to_play, english_to_change},
              std::tuple{"cs", czech_to_play, czech_to_change}}) {
            update_settings([&](Settings& settings) { settings.language = language; });
            EXPECT_EQ(refusal_of(play), to_play);
            // A change is told the same of another change.
            EXPECT_EQ(refusal_of(change), to_change ? to_change : to_play);
        }
        EXPECT_EQ(refusal_of([] { LaunchClaim other{"b"}; }), "not refused");
    }
    EXPECT_EQ(refusal_of(play), "not refused");
}

}  // namespace
}  // namespace qm::test
