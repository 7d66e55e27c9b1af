#pragma once

#include "core/language.h"
#include "game/running_games.h"
#include "health/game_files.h"

namespace qm::health {

/// As a refusal names the optimizer: the work that a delete or a data move waits for, and what holds the
/// closed game's files while a run or its undo changes them.
inline constexpr Phrase optimizer_work{"optimalizace", "the optimizer"};
inline constexpr game::FileChange optimizing{
    {"Na instanci právě běží optimalizace.", "The optimizer is running on this instance."},
    {"na instanci „{}“ právě běží optimalizace", "the optimizer is running on the instance \"{}\""}};
inline constexpr game::FileChange undoing_optimization{
    {"Optimalizace instance se právě vrací.", "The optimization of this instance is being undone."},
    {"optimalizace instance „{}“ se právě vrací", "the optimization of the instance \"{}\" is being undone"}};

struct OptimizeResult {
    /// A short id for each change that took effect.
    Texts applied;
    /// Like `unavailable`, of the performance mods.
    Texts installed;
    Texts unavailable;

    static void fields(auto& self, auto&& field) {
        field("applied", self.applied);
        field("installed", self.installed);
        field("unavailable", self.unavailable);
    }
};

/// Makes a backup, then carries out the chosen changes of a plan. An id that no longer applies is passed
/// over.
OptimizeResult apply_optimization(const InstanceId& instance, const Texts& ids);

/// Takes back the last run that has not been undone yet, even one that failed half way.
void undo_optimization(const InstanceId& instance);

}  // namespace qm::health
