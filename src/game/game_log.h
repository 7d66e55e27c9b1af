#pragma once

#include <string>
#include <vector>

// The last 3000 lines that each instance's game printed. They outlive the game, until its next start.
namespace qm::game {

/// Oldest first. The pages have been sent all of them when this returns.
std::vector<std::string> game_logs(const std::string& instance);

/// Keeps the line and sends it to the pages as "game-log". It never waits for them: in a flood, the lines
/// that have left the log before their turn came are not sent.
void push_game_log_line(const std::string& instance, std::string line);

void reset_game_log(const std::string& instance);

}  // namespace qm::game
