/*
 * Gathers what a project's detail page shows from Modrinth or CurseForge into one common record.
 * The source picks the service, and the loaded instance narrows the list of versions. In both
 * paths the project's own request comes first and its error reaches the caller, while the further
 * requests run inside `or_empty`, so that one failing costs only its own field.
 */
#include "content/details.h"

#include <algorithm>

#include "content/or_empty.h"
#include "content/services/curseforge.h"
#include "content/services/modrinth.h"
#include "core/net/fetch.h"

namespace qm::content {
namespace {

constexpr std::size_t gallery_size = 8;

// Pictures without a URL are passed over and do not count towards the limit: with ten pictures of
// which the first has none, the second to the ninth are kept.
std::vector<std::string> gallery_of(const Json::array_t& pictures) {
    std::vector<std::string> urls;
    for (const auto& picture : pictures) {
        const auto url = as_text(json_at(picture, "url"));
        if (url && urls.size() < gallery_size) urls.push_back(*url);
    }
    return urls;
}

// Takes the first member whose role is "Owner", or the first in the list when nobody has that
// role.
std::string owner_of(const Json& team) {
    const auto& members = as_list(team);
    const auto owner =
        std::ranges::find_if(members, [](const Json& member) { return text_at(member, "role") == "Owner"; });
    return text_at(owner == members.end() ? json_at(team, 0) : *owner, "user", "username");
}

ProjectDetails modrinth_details(const std::string& id, ContentKind kind, const Instance& instance) {
    const auto address = modrinth_address("/project/" + url_segment(id));
    const auto project = fetch_json(address);
    ProjectDetails details{hit_of_modrinth_project(project), text_at(project, "body"),
                           gallery_of(list_at(project, "gallery"))};
    for (const auto& version : or_empty([&] { return modrinth_project_versions(id, instance, kind); })) {
        // An empty version type counts as a release, so `kind` is not left blank.
        details.versions.push_back({version.id, version.name, version.version_number, version.game_versions,
                                    version.loaders, version.date_published,
                                    version.version_type.empty() ? "release" : version.version_type});
    }
    // The team comes from a request of its own, and its answer replaces whatever author the hit
    // had, even with an empty one when the request fails.
    details.hit.author = or_empty([&] { return owner_of(fetch_json(address + "/members")); });
    return details;
}

// Only 3 and 2 are told apart; every other number, an unknown one too, is shown as a release.
std::string channel_of(const CurseForgeFile& file) {
    if (file.release_type == 3) return "alpha";
    return file.release_type == 2 ? "beta" : "release";
}

ProjectDetails curseforge_details(const std::string& id, ContentKind kind, const Instance& instance) {
    const auto mod = fetch_curseforge_mod(id);
    ProjectDetails details{hit_of_curseforge_mod(mod),
                           or_empty([&] { return text_at(fetch_curseforge_mod(id, "/description")); }),
                           gallery_of(list_at(mod, "screenshots"))};
    for (const auto& file : or_empty([&] { return newest_curseforge_files(id, instance, kind); })) {
        // The file's name stands in for the version number, and the loaders stay empty here.
        details.versions.push_back(
            {file.id, file.display_name, file.name, file.game_versions, {}, file.date, channel_of(file)});
    }
    return details;
}

}  // namespace

ProjectDetails project_details(const std::string& source, const std::string& id, ContentKind kind,
                               const InstanceId& instance) {
    const auto target = instances::load_instance(instance);
    return source == curseforge_source ? curseforge_details(id, kind, target)
                                       : modrinth_details(id, kind, target);
}

}  // namespace qm::content
