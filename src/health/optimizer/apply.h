#pragma once

#include "health/game_files.h"

namespace qm::health {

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
