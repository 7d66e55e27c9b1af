#pragma once

#include <string>

#include "core/events.h"

namespace qm::game {

/// What an instance wants to play.
struct LoaderChoice {
    std::string game;
    std::string loader;
    /// Empty for the recommended one.
    std::string version;
    /// The player's own Java, for an installer that needs one; empty for the launcher's.
    std::string java_path;
};

/// Installs the loader's version file, and answers the id of the version to launch.
std::string install_loader_profile(LoaderChoice choice, const ProgressTask& progress);

}  // namespace qm::game
