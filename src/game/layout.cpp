#include "game/layout.h"

#include "core/data_dir.h"

namespace qm::game {
namespace {

fs::path version_file(std::string_view id, std::string_view suffix) {
    return with_suffix(child_path(child_path(meta_dir() / "versions", id), id), suffix);
}

}  // namespace

fs::path meta_dir() {
    // The game runs in a folder of its own, where a relative path would mean another place.
    return fs::absolute(data_dir()) / "meta";
}

fs::path libraries_dir() {
    return meta_dir() / "libraries";
}

fs::path assets_dir() {
    return meta_dir() / "assets";
}

fs::path cache_dir() {
    return fs::absolute(data_dir()) / "cache";
}

fs::path version_json_path(std::string_view id) {
    return version_file(id, ".json");
}

fs::path version_jar_path(std::string_view id) {
    return version_file(id, ".jar");
}

}  // namespace qm::game
