#pragma once

#include <optional>
#include <string>

#include "platform/screen.h"
#include "platform/system.h"

// The names are never empty, and fit to name a folder of the library and to begin a clip's name.
namespace qm::clips {

/// From the window's title, or else from its program.
std::string game_name_from_window(const platform::ForegroundWindow& window);

/// Whose clip it is: the `launched` game's when the window looks like Minecraft, otherwise the window's.
std::string choose_game_name(const platform::ForegroundWindow& window,
                             const std::optional<std::string>& launched, System system);

}  // namespace qm::clips
