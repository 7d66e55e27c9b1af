#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "game/command_line.h"
#include "game/running_games.h"

namespace qm::launch {

struct StartedGame {
    std::string instance;
    std::shared_ptr<platform::Process> process;
    Clock::time_point start_time;
    /// One for each output stream, ready when that has been read to its end.
    std::vector<std::shared_future<void>> readers;
};

/// Starts the process, records it as running, sends "game-start" and sets its output flowing into the game
/// log. The game does not end with the launcher.
StartedGame start_game(const std::string& instance, const fs::path& java, const game::LaunchPlan& plan,
                       game::LaunchClaim& claim);

}  // namespace qm::launch
