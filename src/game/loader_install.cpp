/*
 * Installs the chosen loader by one of two ways and answers the id to launch. Fabric and Quilt
 * profiles are fetched from a service and saved as version files, while Forge and NeoForge go
 * through their installer. For any other loader nothing is installed, and the id is the game
 * version itself.
 */
#include "game/loader_install.h"

#include "core/json_files.h"
#include "core/language.h"
#include "core/net/fetch.h"
#include "game/forge_installer.h"
#include "game/layout.h"
#include "game/loader_versions.h"

namespace qm::game {
namespace {

std::string install_meta_profile(const LoaderChoice& choice, const ProgressTask& progress) {
    progress.report(tr("Instaluji {} {}", "Installing {} {}", choice.loader, choice.version));
    const auto profile = fetch_json(fmt::format(
        "{}/{}/profile/json", loader_meta_url(choice.loader, choice.game), url_segment(choice.version)));
    const auto id = text_at(profile, "id");
    write_json(version_json_path(id), profile);
    return id;
}

}  // namespace

std::string install_loader_profile(LoaderChoice choice, const ProgressTask& progress) {
    const bool has_meta_service = choice.loader == "fabric" || choice.loader == "quilt";
    const bool runs_installer = choice.loader == "forge" || choice.loader == "neoforge";
    if (!has_meta_service && !runs_installer) return choice.game;

    // Must come before either way of installing, as the service's address contains the version.
    if (choice.version.empty()) {
        choice.version =
            pick_loader_version(loader_versions(choice.loader, choice.game), choice.loader, choice.game);
    }
    return runs_installer ? install_with_installer(choice, progress) : install_meta_profile(choice, progress);
}

}  // namespace qm::game
