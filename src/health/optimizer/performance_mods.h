#pragma once

#include "content/install.h"
#include "health/game_files.h"

namespace qm::health {

/// Modrinth slugs; none for a loader that has no such mods.
Texts performance_mod_slugs(std::string_view loader);

struct ModCandidates {
    Texts slugs;
    /// One for each slug.
    Texts titles;
};

/// The performance mods that the instance lacks and that exist for its game. A failed request only leaves
/// mods out.
ModCandidates fetch_mod_candidates(const Instance& instance);

/// Installs the loader's whole set, with no plan and no backup.
content::InstallReport install_performance_mods(const InstanceId& instance);

}  // namespace qm::health
