#pragma once

namespace qm::app {

/// Puts right what a launcher that was killed, or closed in the middle of its work, has left. Whatever the
/// pages can see is in order when this returns; the rest is cleared away in the background. Never fails.
void recover_interrupted_work();

/// For a command-line mode: keeps a launcher that starts meanwhile from clearing away this run's work.
void shield_unfinished_work();

}  // namespace qm::app
