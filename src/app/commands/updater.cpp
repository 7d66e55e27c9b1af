/*
 * Looks for an update and installs it at a page's request. `install` takes no argument and repeats
 * the check itself, then reports its progress to the pages as events.
 */
#include "app/commands/areas.h"
#include "app/update/manual_check.h"
#include "app/update/self_update.h"
#include "core/events.h"
#include "core/language.h"

namespace qm::app {
namespace {

std::optional<Update> check() {
    return find_update(update_endpoints());
}

/// Asks the server again: what gets installed is never a page's to name.
void install() {
    const auto update = check();
    // Reached also when an earlier check did find an update, since only the answer of this moment
    // counts.
    if (!update) throw Refusal{tr("Máš nejnovější verzi", "You're on the latest version")};
    install_update(*update, QM_UPDATE_KEY, [](std::uint64_t done, std::uint64_t total) {
        emit_json_event("host:update-progress", {{"done", done}, {"total", total}});
    });
}

}  // namespace

void add_updater_commands(CommandTable& table) {
    table.task("check_update_manual", {}, check_update_manual);
    table.task("host:updater.check", {}, check);
    table.task("host:updater.install", {}, install);
}

}  // namespace qm::app
