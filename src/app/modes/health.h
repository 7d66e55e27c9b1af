#pragma once

#include "app/modes.h"

namespace qm::app {

/// Prints the conflicts and fixes them; given a game's log, repairs the crash in it first.
void run_compat(const ModeArguments& arguments);

void run_optimize_plan(const ModeArguments& arguments);
/// Applies every change of a fresh plan.
void run_optimize_apply(const ModeArguments& arguments);
void run_optimize_undo(const ModeArguments& arguments);

}  // namespace qm::app
