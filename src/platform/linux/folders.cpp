/*
 * Finds the user's folders through the XDG and HOME variables, and the videos folder through GLib.
 * Roaming and local data share one folder here.
 */
#include "platform/folders.h"

#include <glib.h>

#include "platform/system.h"

namespace qm::platform {
namespace {

// An empty or relative value counts as unset, so an XDG_DATA_HOME of "data" leads to .local/share
// in the home folder.
std::optional<fs::path> folder_from_environment(const std::string& name) {
    const auto value = environment_variable(name);
    if (!value || !value->starts_with('/')) return std::nullopt;
    return *value;
}

}  // namespace

std::optional<fs::path> roaming_data_folder() {
    if (auto folder = folder_from_environment("XDG_DATA_HOME")) return folder;
    if (const auto home = profile_folder()) return *home / ".local" / "share";
    return std::nullopt;
}

std::optional<fs::path> local_data_folder() {
    return roaming_data_folder();
}

std::optional<fs::path> videos_folder() {
    if (const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_VIDEOS)) return folder;
    return std::nullopt;
}

std::optional<fs::path> profile_folder() {
    return folder_from_environment("HOME");
}

std::vector<fs::path> spare_drives() {
    return {};
}

}  // namespace qm::platform
