#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "base/paths.h"

// The vendor's list of game versions, and the version files that describe how each is started.
namespace qm::game {

struct GameVersionEntry {
    std::string id;
    /// "release", "snapshot", "old_beta" and so on.
    std::string kind;
    std::string release_time;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("kind", self.kind);
        field("releaseTime", self.release_time);
    }
};

/// Newest first.
std::vector<GameVersionEntry> game_versions();

/// The version file of `id` with all that it inherits. Missing files are fetched.
Json merge_version_json(const std::string& id);
/// The same for a version file that is not stored yet.
Json with_inherited(Json version);

/// One step of inheritance. The result names the version whose client jar it uses as "jar".
Json inherit(Json child, const Json& parent);

/// The version whose client jar a merged version file uses.
std::string client_jar_id(const Json& version);

/// The client jar under the name of the launched version, as current Forge needs it.
fs::path ensure_client_jar(const std::string& id, const Json& version);

int java_major_version(const Json& version);

}  // namespace qm::game
