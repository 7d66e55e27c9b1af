/*
 * Puts the commands for OBS, the media players and Tessarin in the table. They go straight to the
 * integrations, except `media_state`, which reads the players' state here and changes how its
 * failures are reported.
 */
#include "app/commands/areas.h"
#include "integrations/media/now_playing.h"
#include "integrations/media/players.h"
#include "integrations/obs.h"
#include "integrations/tessarin/installed.h"
#include "integrations/tessarin/registration.h"
#include "integrations/tessarin/session.h"
#include "integrations/tessarin/status.h"

namespace qm::app {
namespace {

using namespace integrations;

// The try spans the whole body, so a failure to list the players becomes a Refusal just as one
// from reading them does. An empty result is no failure and reaches the page as such.
std::optional<NowPlaying> media_state(const std::optional<std::string>& prefer,
                                      const std::optional<std::string>& known_thumb) try {
    return read_now_playing(platform::list_media_players(), prefer, known_thumb);
} catch (const std::exception& error) {
    // The page asks every second, so a lasting failure would flood the log.
    throw Refusal{error_text(error)};
}

}  // namespace

void add_integration_commands(CommandTable& table) {
    table.task("obs_test", {}, obs_scene_names);

    table.task("media_state", {"prefer", "knownThumb"}, media_state);
    table.task("media_command", {"command", "value", "prefer"}, apply_media_command);
    table.serial("open_music_app", {}, open_music_app);

    table.serial("tessarin_status", {}, tessarin_status);
    table.task("tessarin_connect", {}, register_tessarin_app);
    table.task("tessarin_disconnect", {}, tessarin_disconnect);
    table.task("tessarin_call", {"method", "params"}, tessarin_call);
}

}  // namespace qm::app
