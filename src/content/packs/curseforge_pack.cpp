/*
 * Turns a CurseForge manifest into a new instance: describes it, installs the listed files,
 * switches off the optional ones and copies in the overrides. The order matters, because
 * switch_off finds its files through the tracking record and so can act only on what is already
 * installed. The manifest is read separately for the file list and for the optional projects, and
 * the project id joins the two.
 */
#include "content/packs/curseforge_pack.h"

#include "content/installed.h"
#include "core/language.h"
#include "instances/store.h"

namespace qm::content {
namespace {

/// Such as "fabric-0.15.11".
std::string primary_loader_id(const Json& loaders) {
    for (const auto& loader : as_list(loaders)) {
        if (json_at(loader, "primary") == true) return text_at(loader, "id");
    }
    // With no loader marked as primary, the first one listed is taken.
    return text_at(loaders, 0, "id");
}

/// None for an entry that names no file; it counts in the progress all the same.
std::vector<std::optional<InstallItem>> listed_files(const Json& manifest) {
    std::vector<std::optional<InstallItem>> items;
    for (const auto& file : list_at(manifest, "files")) {
        const auto project = as_unsigned(json_at(file, "projectID"));
        const auto version = as_unsigned(json_at(file, "fileID"));
        if (!project || !version) {
            items.emplace_back();
            continue;
        }
        items.push_back(InstallItem{.source = std::string{curseforge_source},
                                    .project = std::to_string(*project),
                                    .version = std::to_string(*version)});
    }
    return items;
}

/// The projects that the pack's author ships switched off.
std::set<std::string> optional_projects(const Json& manifest) {
    std::set<std::string> projects;
    for (const auto& file : list_at(manifest, "files")) {
        const auto project = as_unsigned(json_at(file, "projectID"));
        // Only an explicit false counts, so a file without "required" stays switched on.
        if (project && json_at(file, "required") == false) projects.insert(std::to_string(*project));
    }
    return projects;
}

void switch_off(const NewPack& pack, const std::set<std::string>& projects) {
    const auto& id = pack.instance().id;
    for (const auto& [key, entry] : load_tracked(id)) {
        const auto file = content_file_at(key);
        // The source is compared as well, because a project id means something only within its own
        // service.
        if (!file || entry.source != curseforge_source || !projects.contains(entry.project_id)) continue;
        try {
            set_content_enabled(id, file->kind, file->name, false);
        } catch (const std::exception& error) {
            // A file that can't be switched off stays on, and the loop goes on to the others.
            pack_logger.warn("{}: couldn't switch {} off: {}", id, file->name, error_text(error));
        }
    }
}

fs::path overrides_folder(const Json& manifest, const fs::path& folder) {
    const auto named = text_at(manifest, "overrides");
    // The pack itself supplies this name, so one that isn't a plain relative path gives way to
    // "overrides".
    return descendant_path(folder, is_plain_relative_path(named) ? named : "overrides");
}

}  // namespace

Instance describe_curseforge_pack(const Json& manifest, const std::string& default_name) {
    const auto game = as_text(json_at(manifest, "minecraft", "version"));
    // The name and the loader have fallbacks, but the game version has none. This runs before
    // NewPack is constructed, so a manifest without a version fails before the pack is begun.
    if (!game) fail("manifest bez verze");
    const auto name = as_text(json_at(manifest, "name")).value_or(default_name);
    const auto loader = primary_loader_id(json_at(manifest, "minecraft", "modLoaders"));
    const auto dash = loader.find('-');
    // Only the first dash splits: "forge-47.2.0-beta" gives "forge" and "47.2.0-beta". An id
    // without a dash means vanilla with no loader version.
    if (dash == loader.npos) return describe_pack(name, *game, "vanilla", "");
    return describe_pack(name, *game, loader.substr(0, dash), loader.substr(dash + 1));
}

Instance import_curseforge_pack(const Json& manifest, const UnpackedPack& unpacked) {
    NewPack pack{describe_curseforge_pack(manifest, unpacked.default_name)};
    pack.install_each(listed_files(manifest), tr("Stahuji modpack", "Downloading modpack"));
    switch_off(pack, optional_projects(manifest));
    instances::copy_into_game_dir(overrides_folder(manifest, unpacked.folder), pack.instance().id);
    return pack.finish();
}

}  // namespace qm::content
