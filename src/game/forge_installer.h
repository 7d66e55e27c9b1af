#pragma once

#include <string>

#include "core/events.h"
#include "game/loader_install.h"

namespace qm::game {

/// Downloads, checks and runs the installer of Forge or NeoForge; answers the id of the version to launch.
/// The choice must name its loader version.
std::string install_with_installer(const LoaderChoice& choice, const ProgressTask& progress);

/// Installs from an old Forge installer, which only carries a version file and one library, without Java.
std::string install_legacy_forge(const fs::path& installer, const std::string& game);

/// Whether the version's file is there and no installer stopped half-way after writing it.
bool is_version_installed(const std::string& id);

}  // namespace qm::game
