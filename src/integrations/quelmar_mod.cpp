/*
 * Works out which file of the game mod fits a game version and loader, and looks through a mods
 * folder for the Fabric API. A version missing from the table or an unknown loader gets no file
 * name.
 */
#include "integrations/quelmar_mod.h"

#include <fmt/core.h>

#include <map>

#include "base/files.h"
#include "base/text.h"

namespace qm::integrations {
namespace {

// One build can serve several versions: 1.21.9 gets the one named 1.21.10.
const std::map<std::string_view, std::string_view> build_of_game_version{
    {"1.21.9", "1.21.10"}, {"1.21.10", "1.21.10"}, {"1.21.11", "1.21.11"},  //
    {"26.1", "26.1"},      {"26.1.1", "26.1"},     {"26.1.2", "26.1"},      //
    {"26.2", "26.2"},      {"26.2.1", "26.2"},     {"26.2.2", "26.2"},      //
    {"26.3", "26.3"},      {"26.3.1", "26.3"},     {"26.3.2", "26.3"},
};

bool is_fabric_api(const fs::path& file) {
    const auto name = to_ascii_lower(file_name_of(file));
    // The name has to end in ".jar", so "fabric-api.jar.disabled" does not count.
    return name.ends_with(".jar") && (name.starts_with("fabric-api") || name.starts_with("qfapi") ||
                                      name.starts_with("quilted-fabric-api"));
}

}  // namespace

std::optional<std::string> qmod_jar_name(std::string_view game_version, std::string_view loader) {
    const auto build = build_of_game_version.find(game_version);
    if (build == build_of_game_version.end()) return std::nullopt;
    // Quilt shares Fabric's file, while the others carry their loader: 26.1.2 gives
    // "quelmar-mod-26.1.jar" on quilt and "quelmar-mod-26.1-neoforge.jar" on neoforge.
    if (loader == "fabric" || loader == "quilt") return fmt::format("quelmar-mod-{}.jar", build->second);
    if (loader == "forge" || loader == "neoforge")
        return fmt::format("quelmar-mod-{}-{}.jar", build->second, loader);
    return std::nullopt;
}

bool has_fabric_api(const fs::path& mods) {
    // A folder that cannot be listed holds no API that the game could load either.
    std::error_code error;
    for (fs::directory_iterator entry{mods, error}, end; !error && entry != end; entry.increment(error)) {
        if (is_fabric_api(entry->path())) return true;
    }
    return false;
}

}  // namespace qm::integrations
