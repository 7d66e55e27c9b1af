#pragma once

#include "app/command_table.h"

namespace qm::app {

/// The table with the commands of every area.
CommandTable& all_commands();

void add_content_commands(CommandTable& table);
void add_core_commands(CommandTable& table);
void add_updater_commands(CommandTable& table);
void add_health_commands(CommandTable& table);
void add_instance_commands(CommandTable& table);
void add_integration_commands(CommandTable& table);
void add_pack_commands(CommandTable& table);
void add_account_commands(CommandTable& table);
void add_clip_commands(CommandTable& table);
void add_game_commands(CommandTable& table);
void add_social_commands(CommandTable& table);
void add_host_commands(CommandTable& table);

}  // namespace qm::app
