#include "app/commands/areas.h"

namespace qm::app {
namespace {

struct AllCommands : CommandTable {
    AllCommands() {
        // One line for each file of this folder.
        add_content_commands(*this);
        add_core_commands(*this);
        add_updater_commands(*this);
        add_health_commands(*this);
        add_instance_commands(*this);
        add_integration_commands(*this);
        add_pack_commands(*this);
        add_account_commands(*this);
        add_clip_commands(*this);
        add_game_commands(*this);
        add_social_commands(*this);
        add_host_commands(*this);
    }
};

}  // namespace

CommandTable& all_commands() {
    static AllCommands table;
    return table;
}

}  // namespace qm::app
