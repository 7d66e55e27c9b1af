#include "clips/games.h"

#include "clips/logger.h"
#include "clips/recorder/recorder.h"

namespace qm::clips {
namespace {

struct Games {
    int running = 0;
    std::string last_started;
};

/// Held while the recorder is switched, so that a start and an end at the same moment arrive in their order.
Guarded<Games> known_games;

}  // namespace

void clips_game_started(const std::string& name) {
    const auto games = known_games.lock();
    games->last_started = name;
    if (++games->running > 1 || !clips_enabled()) return;
    logger.info("clips: game started ({}), buffer on", name);
    recorder().set_recording(true);
}

void clips_game_exited() {
    const auto games = known_games.lock();
    games->running = std::max(games->running - 1, 0);
    if (games->running > 0 || !recorder().is_started()) return;
    logger.info("clips: no game running, buffer off");
    recorder().set_recording(false);
}

std::optional<std::string> running_game() {
    const auto games = known_games.lock();
    return games->running > 0 ? std::optional{games->last_started} : std::nullopt;
}

bool clips_enabled() {
    return recorder().is_started() && current_clips_settings().enabled;
}

}  // namespace qm::clips
