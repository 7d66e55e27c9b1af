/*
 * Decides what happens to the launcher's window around a game: run_launch applies the player's
 * setting once the game runs, and the watcher brings the window back after it ends.
 */
#include "launch/launcher_window.h"

#include "clips/games.h"
#include "host/launcher_windows.h"
#include "social/session.h"

namespace qm::launch {

bool works_beside_game() {
    return clips::clips_enabled() || social::social_uuid();
}

// Values other than "close" and "hide" change nothing.
void apply_on_launch(std::string_view on_launch) {
    if (on_launch == "close" && !works_beside_game()) {
        if (auto* host = host::host_handle()) host->end();
    } else if (on_launch == "close" || on_launch == "hide") {
        host::hide_main_window();
    }
}

void bring_back_launcher() {
    auto* const host = host::host_handle();
    if (!host) return;
    host->with_window(host::main_label, [](host::Window& window) {
        window.show();
        window.focus();
    });
}

}  // namespace qm::launch
