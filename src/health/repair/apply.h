#pragma once

#include "core/language.h"
#include "health/compat/fixer.h"

namespace qm::health {

/// The compatibility fixer, a crash's repair or the chosen repairs, as a delete or a data move that it holds
/// up names it.
inline constexpr Phrase repair_work{"oprava modů", "a mod repair"};

/// Backs the mods up, then carries out the chosen actions of a plan, in the plan's order. Unknown ids are
/// ignored. Reports progress under the instance's id; the caller ends that task.
FixResult apply_repairs(const InstanceId& instance, const Texts& ids);

/// Takes back the last repair that has not been undone yet, even one that failed half way. Answers the mods
/// added since that had to stay in the mods folder, for the player to take out.
std::vector<std::string> undo_repairs(const InstanceId& instance);

}  // namespace qm::health
