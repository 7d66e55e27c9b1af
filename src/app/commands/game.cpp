/*
 * Binds the page's game commands to functions of the game and launch modules, adding no logic of
 * its own. The names in braces stand in the order of the bound function's parameters.
 */
#include "app/commands/areas.h"
#include "game/art.h"
#include "game/game_log.h"
#include "game/loader_versions.h"
#include "game/running_games.h"
#include "game/versions.h"
#include "launch/launch.h"

namespace qm::app {

void add_game_commands(CommandTable& table) {
    table.task("game_versions", {}, game::game_versions);
    table.task("loader_versions", {"loader", "game"}, game::loader_versions);
    table.task("version_art", {}, game::version_art);

    table.task("launch_instance", {"id", "server"}, launch::launch_instance);
    table.task("kill_game", {"id"}, game::kill_game);
    table.serial("running_games", {}, game::running_games);
    table.serial("game_logs", {"id"}, game::game_logs);
}

}  // namespace qm::app
