#pragma once

#include <string>

#include "core/events.h"
#include "game/loader_install.h"

namespace qm::game {

/// Downloads, checks and runs the installer of Forge or NeoForge; answers the id of the version to launch.
/// The choice must name its loader version. A build without an installer fails with a sentence that says
/// so. NeoForge's versions are installed as "neoforge-" and the build, whatever id the installer writes.
std::string install_with_installer(const LoaderChoice& choice, const ProgressTask& progress);

/// Installs from an old Forge installer, which only carries a version file and one library, without Java.
std::string install_legacy_forge(const fs::path& installer, const std::string& game);

/// Whether the version's file is there and no installer stopped half-way after writing it.
bool is_version_installed(const std::string& id);

/// Puts back the version that an installer writing the same id set aside, where a launcher that was ended did
/// not. Waits while an installer runs.
void put_back_set_aside(const std::string& id);

/// Whether the version is installed as a version of that loader. Forge and NeoForge write some builds
/// under the same ids, so for them the version file must also be that loader's.
bool is_installed_as(const std::string& id, const std::string& loader);

}  // namespace qm::game
