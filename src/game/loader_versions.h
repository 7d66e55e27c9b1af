#pragma once

#include <string>
#include <vector>

// Loaders go by the names "fabric", "quilt", "forge" and "neoforge"; any other text means none.
namespace qm::game {

struct LoaderVersionEntry {
    /// As the loader's service names it; Forge's begin with the game version.
    std::string version;
    bool stable = false;

    static void fields(auto& self, auto&& field) {
        field("version", self.version);
        field("stable", self.stable);
    }
};

/// Newest first, and only those that can be installed. A NeoForge build made for a snapshot or a
/// pre-release is listed for that game version, not for its release.
std::vector<LoaderVersionEntry> loader_versions(const std::string& loader, const std::string& game);

/// The newest stable version, else the newest. Throws when there is none.
std::string pick_loader_version(const std::vector<LoaderVersionEntry>& versions, const std::string& loader,
                                const std::string& game);

/// Where the service of "fabric" or "quilt" keeps its builds for a game version.
std::string loader_meta_url(const std::string& loader, const std::string& game);

/// The name of a Forge build in its repository. Packs leave off the game version, which stands before the
/// number and for old builds once more behind it.
std::string full_forge_version(const std::string& game, const std::string& version);

/// The artifact of "net.neoforged" that holds NeoForge's builds for a game version. Those for 1.20.1 carry on
/// Forge's artifact, under Forge's names.
std::string neoforge_artifact(const std::string& game);

/// Whether the loader's builds for the game version are named with the game version in front, which packs
/// leave off.
bool names_builds_after_game(const std::string& loader, const std::string& game);

/// The name of a build in its repository, for one that has the game version in front: "47.1.106" for 1.20.1
/// is "1.20.1-47.1.106". Others stay as they are.
std::string with_game_in_front(const std::string& loader, const std::string& game,
                               const std::string& version);

/// Whether the loader's repository has an installer for a build (its name there), as far as that is known
/// without asking it. Loaders without installers have one for every build.
bool has_installer(const std::string& loader, const std::string& game, const std::string& build);

}  // namespace qm::game
