/*
 * Loads the installation's configuration on first use and keeps it for the rest of the run. The
 * accessors below read that one copy; the last three let the player's current setting override it,
 * so a changed setting counts at once while a changed file needs a restart.
 */
#include "core/installation.h"

#include "base/files.h"
#include "base/text.h"
#include "core/json_files.h"
#include "core/language.h"
#include "core/logger.h"
#include "core/settings.h"
#include "platform/system.h"

namespace qm {
namespace {

Installation load_installation() {
    const auto named = platform::environment_variable("QM_CONFIG");
    const auto file =
        named ? to_path(*named) : platform::executable_path().parent_path() / "installation.json";
    // Only the default file may be missing quietly. A missing file that `QM_CONFIG` names goes on
    // to the read, whose failure is logged.
    if (!named && !path_exists(file)) return {};
    try {
        auto loaded = from_json<Installation>(read_file_checked(file));
        // `api_address` joins address and path with nothing between them, so the path brings its
        // own "/" and one left here would double it.
        for (auto* address :
             {&loaded.api_url, &loaded.mirror_url, &loaded.website_url, &loaded.face_service_url}) {
            while (address->ends_with('/')) address->pop_back();
        }
        return loaded;
    } catch (const ErrorChain& error) {
        root_logger.warn("ignoring the installation's configuration {}: {}", to_text(file), error.what());
        // One bad value discards the whole file, the good values included.
        return {};
    }
}

std::string first_given(std::string_view setting, std::string_view installed) {
    // A setting of nothing but spaces counts as not given.
    return std::string{trim(is_blank(setting) ? installed : setting)};
}

}  // namespace

const Installation& installation() {
    static const auto loaded = load_installation();
    return loaded;
}

bool has_api_server() {
    return !installation().api_url.empty();
}

std::string api_address(std::string_view path) {
    if (!has_api_server()) {
        throw Refusal{tr("Server Quelmar není nastavený. Doplň apiUrl do souboru installation.json.",
                         "No Quelmar server is set up. Set apiUrl in installation.json.")};
    }
    return installation().api_url + std::string{path};
}

std::string ms_client_id() {
    return first_given(current_settings().ms_client_id, installation().ms_client_id);
}

std::string curseforge_key() {
    return first_given(current_settings().curseforge_key, installation().curseforge_key);
}

std::string discord_app_id() {
    return first_given(current_settings().discord_app_id, installation().discord_app_id);
}

}  // namespace qm
