#pragma once

#include <optional>
#include <string>

// Recording follows the games: the first to start switches it on, the last to end switches it off. In the
// command-line modes there is no recorder, and these do nothing.
namespace qm::clips {

void clips_game_started(const std::string& name);
void clips_game_exited();

/// The name of the game started last, for as long as any game runs.
std::optional<std::string> running_game();

/// Whether games are recorded, which keeps the launcher alive when its window is closed.
bool clips_enabled();

}  // namespace qm::clips
