/*
 * Decides which performance mods to offer an instance, and installs a loader's whole set on
 * request. For an offer, the loader's fixed list of slugs is narrowed step by step: invasive mods
 * go if the pack is large, then those that Modrinth does not return or the instance already has,
 * then those without a version for its game. What remains becomes `ModCandidates`, in the order of
 * the list. The direct install skips these steps and hands over the full list.
 */
#include "health/optimizer/performance_mods.h"

#include <algorithm>

#include "base/tasks.h"
#include "base/text.h"
#include "content/or_empty.h"
#include "content/services/modrinth.h"
#include "core/language.h"
#include "core/net/fetch.h"
#include "core/net/url.h"

namespace qm::health {
namespace {

using content::ModrinthProject;

const Texts fabric_slugs = split_words(
    "sodium lithium ferrite-core immediatelyfast entityculling modernfix sodium-extra reeses-sodium-options "
    "modmenu c2me-fabric scalablelux ixeris gnetum vmp-fabric asynclogger particle-core cull-fewer-leaves "
    "structure-layout-optimizer zfastnoise fastquit forcecloseworldloadingscreen better-mipmaps "
    "optipainting-reloaded sciophobia obe windows-priority-boost");

const std::map<std::string_view, Texts> slugs_by_loader{
    {"fabric", fabric_slugs},
    {"quilt", fabric_slugs},
    {"forge", {"embeddium", "ferrite-core", "immediatelyfast", "entityculling", "modernfix"}},
    {"neoforge", {"sodium", "ferrite-core", "immediatelyfast", "entityculling", "modernfix"}},
};

/// These reach deep into the game, so a large pack is not offered them.
const std::set<std::string> invasive_slugs{"obe", "zfastnoise", "vmp-fabric", "c2me-fabric"};
// The limit itself still counts as small: 40 jars keep the invasive mods on offer, 41 do not.
constexpr std::size_t largest_small_pack = 40;

const std::map<std::string, std::string> short_titles{
    {"obe", "OBE"},
    {"vmp-fabric", "VMP"},
    {"c2me-fabric", "C2ME"},
    {"forcecloseworldloadingscreen", "Force Close Loading Screen"},
};

std::string title_of(const ModrinthProject& project) {
    constexpr std::string_view ending = " (Fabric)";
    // A short title wins over the one from Modrinth, and the slug stands in for an empty title.
    if (short_titles.contains(project.slug)) return short_titles.at(project.slug);
    // Both branches name strings inside `project`, so the view stays valid. A branch that made a
    // new string would leave it dangling.
    std::string_view title = project.title.empty() ? project.slug : project.title;
    while (title.ends_with(ending)) title.remove_suffix(ending.size());
    return std::string{title};
}

/// Lets the slug "ferrite-core" match the file "ferritecore-6.0.1.jar".
std::string squashed(std::string name) {
    std::erase_if(name, [](char c) { return c == '-' || c == '_'; });
    return name;
}

std::vector<ModrinthProject> missing_projects(const Instance& instance) {
    const auto jars = list_jar_names(mods_dir(instance.id));
    auto slugs = performance_mod_slugs(instance.loader);
    if (jars.size() > largest_small_pack) {
        std::erase_if(slugs, [](const auto& slug) { return invasive_slugs.contains(slug); });
    }
    std::map<std::string, ModrinthProject> by_slug;
    // Filed by slug so that the loop below can follow the order of `slugs`. A slug that the answer
    // lacks is simply not offered.
    for (const auto& [id, project] : content::fetch_modrinth_projects(slugs)) by_slug[project.slug] = project;

    const auto tracked = content::tracked_project_ids(instance.id);
    std::vector<ModrinthProject> missing;
    for (const auto& slug : slugs) {
        const auto project = by_slug.find(slug);
        if (project == by_slug.end() || tracked.contains(project->second.id)) continue;
        // A jar can be present without being tracked, for instance when copied in by hand, so file
        // names are compared as well as project ids.
        const auto is_its_file = [&](const auto& jar) { return squashed(jar).starts_with(squashed(slug)); };
        if (std::ranges::none_of(jars, is_its_file)) missing.push_back(project->second);
    }
    return missing;
}

/// Whether Modrinth has any version of the project for the instance's game. Quilt runs Fabric's mods too.
bool has_fitting_version(const std::string& project, const Instance& instance) {
    const Texts loaders = instance.loader == "quilt" ? Texts{"fabric", "quilt"} : Texts{instance.loader};
    const auto address = content::modrinth_address("/project/" + url_segment(project) + "/version");
    return content::or_empty([&] {
        // Modrinth takes both filters as JSON lists: a Quilt instance on 1.20.1 sends
        // ["fabric","quilt"] and ["1.20.1"].
        const auto versions =
            fetch_json(with_query(address, {{"loaders", to_json_text(loaders)},
                                            {"game_versions", to_json_text(Texts{instance.mc_version})}}));
        // An empty list means that no version fits. A failed request counts the same, through
        // `or_empty`.
        return versions.is_array() && !versions.empty();
    });
}

}  // namespace

Texts performance_mod_slugs(std::string_view loader) {
    // The caller gets its own copy, so `missing_projects` can erase from it without changing the
    // shared table. An unknown loader gives an empty list.
    return slugs_by_loader.contains(loader) ? slugs_by_loader.at(loader) : Texts{};
}

ModCandidates fetch_mod_candidates(const Instance& instance) {
    const auto projects = missing_projects(instance);
    // `char` and not `bool`, because `std::vector<bool>` packs its elements into shared bits, and
    // parallel writes to neighbours would be a data race. Each task writes only its own element.
    std::vector<char> fitting(projects.size());
    parallel_for(projects.size(), projects.size(), [&](std::size_t index) {
        fitting[index] = has_fitting_version(projects[index].id, instance);
    });

    ModCandidates candidates;
    // Gathered after the parallel part and in index order, so the result does not depend on which
    // request ends first, and `titles[i]` belongs to `slugs[i]`.
    for (std::size_t index = 0; index < projects.size(); ++index) {
        if (!fitting[index]) continue;
        candidates.slugs.push_back(projects[index].slug);
        candidates.titles.push_back(title_of(projects[index]));
    }
    return candidates;
}

content::InstallReport install_performance_mods(const InstanceId& instance) {
    const auto slugs = performance_mod_slugs(instances::load_instance(instance).loader);
    // Refused here with a reason the player can read, since an install of nothing would look like
    // a success.
    if (slugs.empty()) {
        throw Refusal{tr("Optimalizační mody potřebují Fabric, Quilt, Forge nebo NeoForge.",
                         "Optimization mods need Fabric, Quilt, Forge or NeoForge.")};
    }
    return content::install_mod_slugs(instance, slugs);
}

}  // namespace qm::health
