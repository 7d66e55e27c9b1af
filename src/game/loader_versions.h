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

/// Newest first.
std::vector<LoaderVersionEntry> loader_versions(const std::string& loader, const std::string& game);

/// The newest stable version, else the newest. Throws when there is none.
std::string pick_loader_version(const std::vector<LoaderVersionEntry>& versions, const std::string& loader,
                                const std::string& game);

/// Where the service of "fabric" or "quilt" keeps its builds for a game version.
std::string loader_meta_url(const std::string& loader, const std::string& game);

/// The name of a Forge build in its repository. Packs leave off the game version, which stands before the
/// number and for old builds once more behind it.
std::string full_forge_version(const std::string& game, const std::string& version);

}  // namespace qm::game
