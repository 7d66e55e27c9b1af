#pragma once

#include <string_view>

// What becomes of the launcher's own window while a game runs.
namespace qm::launch {

/// Whether the launcher has work to do beside a running game, and so hides where it would otherwise end.
bool works_beside_game();

/// Does what the setting `on_launch` asks for.
void apply_on_launch(std::string_view on_launch);

/// Shows the window and gives it the focus; one that the player minimised stays so.
void bring_back_launcher();

}  // namespace qm::launch
