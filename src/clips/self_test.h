#pragma once

namespace qm::clips {

/// Pretends a game, saves a clip of it, logs how that went and ends the application. Takes half a minute.
void run_clips_selftest();

}  // namespace qm::clips
