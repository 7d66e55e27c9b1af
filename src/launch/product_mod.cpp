/*
 * Prepares an instance's mods and config folders for the product's own mod just before a launch.
 * ensure_loader_api first tries to install the API mod, then set_up_product_mod looks at the
 * folder again to decide whether the product mod goes in or comes out. Both judge the API by
 * lacks_loader_api.
 */
#include "launch/product_mod.h"

#include "base/files.h"
#include "content/install.h"
#include "core/json_files.h"
#include "core/language.h"
#include "core/logger.h"
#include "integrations/bridge_server.h"
#include "integrations/quelmar_mod.h"
#include "platform/system.h"

namespace qm::launch {
namespace {

constexpr Logger logger{"launch"};

bool lacks_loader_api(const instances::Instance& instance, const fs::path& mods) {
    return instance.loads_fabric_mods() && !integrations::has_fabric_api(mods);
}

/// The shipped build that this instance is to have.
std::optional<fs::path> wanted_build(const instances::Instance& instance, const Settings& settings,
                                     const fs::path& mods) {
    const auto name = integrations::qmod_jar_name(instance.mc_version, instance.loader);
    // Nothing comes back when there is no jar name for this version and loader, or when either the
    // general setting or the instance's own flag turns the mod off. The caller then removes a copy
    // placed earlier.
    if (!name || !settings.quelmar_mod || instance.no_quelmar_mod) return std::nullopt;

    const auto build = child_path(platform::executable_path().parent_path() / "resources", *name);
    if (!is_file(build)) {
        logger.warn("{} is not among the resources, launching without the product mod", *name);
    } else if (lacks_loader_api(instance, mods)) {
        logger.warn("{} has no Fabric API, launching without the product mod", instance.id);
    } else {
        return build;
    }
    return std::nullopt;
}

void write_mod_configuration(const fs::path& config, const Settings& settings) {
    const Json preferences = {{"language", settings.language},
                              {"accentColor", settings.accent_color},
                              {"streamerMode", settings.streamer_mode}};
    write_json(config / "quelmarmod-launcher.json", preferences, Flush::No);

    const auto bridge_file = config / "quelmarmod-bridge.json";
    if (const auto endpoint = integrations::bridge_endpoint()) {
        write_json(bridge_file, to_json(*endpoint), Flush::No, Readers::OnlyUser);
    } else {
        // An earlier run's port may belong to any program by now.
        remove_quietly(bridge_file);
    }
}

}  // namespace

void ensure_loader_api(const instances::Instance& instance, const ProgressTask& progress) {
    if (!lacks_loader_api(instance, instances::game_dir(instance.id) / "mods")) return;
    const std::string project = instance.loader == "quilt" ? "qsl" : "fabric-api";
    progress.report(tr("Instaluji {}", "Installing {}", project));
    try {
        // A failure is only logged. If the Fabric API is still missing afterwards, wanted_build
        // leaves the product mod out and the game starts without it.
        content::install_silently(instance, {.source = "modrinth", .project = project});
    } catch (const std::exception& error) {
        logger.warn("{} not installed: {}", project, error_text(error));
    }
}

void set_up_product_mod(const instances::Instance& instance, const Settings& settings) {
    const auto game_dir = instances::game_dir(instance.id);
    const auto mods = game_dir / "mods";
    const auto placed = mods / "quelmar-mod.jar";
    if (const auto build = wanted_build(instance, settings, mods); !build) {
        // Compares contents, not dates or versions. A missing copy reads as nothing, which differs
        // from the build and so gets it copied; an identical one is left untouched.
        remove_quietly(placed);
    } else if (try_read_file(placed) != read_file(*build)) {
        replace_with_copy(*build, placed);
    }
    // Written even when the mod was just taken out.
    write_mod_configuration(game_dir / "config", settings);
}

}  // namespace qm::launch
