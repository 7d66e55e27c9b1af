/*
 * Reads projects and versions from Modrinth's API and matches installed files to them by hash.
 * Lookups of many ids go through `fetch_by_ids`, which splits them over several requests, and
 * lookups by hash through `look_up_hashes`, which posts them all at once. The `from_json`
 * functions turn replies into records, from which `pick_modrinth_version` chooses a version and
 * `tracked_from_modrinth` makes the entry for an installed file. Filters by game version and
 * loader come from the instance, depending on the kind of content.
 */
#include "content/services/modrinth.h"

#include <algorithm>

#include "core/language.h"
#include "core/logger.h"
#include "core/net/fetch.h"

namespace qm::content {
namespace {

using Texts = std::vector<std::string>;

constexpr Logger logger{"quelmar_client_lib::content"};
constexpr std::size_t projects_per_request = 100;

ModrinthFile read_file_entry(const Json& file) {
    return {{text_at(file, "filename"), text_at(file, "url"), as_text(json_at(file, "hashes", "sha1")),
             as_unsigned(json_at(file, "size"))},
            json_at(file, "primary") == true};
}

// Sends the ids in chunks and gathers the answers in one map: 250 ids at 100 per request make
// chunks of 100, 100 and 50. An id that the reply leaves out is simply absent from the map, so
// callers must look before they use it. `per_request` must not be 0, or the loop would never
// advance.
template <class Record>
std::map<std::string, Record> fetch_by_ids(std::string_view collection, const Texts& ids,
                                           OnFailure on_failure, std::size_t per_request) {
    std::map<std::string, Record> found;
    for (std::size_t start = 0; start < ids.size(); start += per_request) {
        const Texts chunk(ids.begin() + start, ids.begin() + std::min(start + per_request, ids.size()));
        try {
            const auto reply =
                fetch_json(with_query(modrinth_address(collection), {{"ids", to_json_text(chunk)}}));
            for (const auto& element : as_list(reply)) {
                // The key is the id in the reply, not the text that was asked for, so a project
                // requested by its slug is still found under its id.
                if (const auto id = as_text(json_at(element, "id"))) found[*id] = Record::from_json(element);
            }
        } catch (const ErrorChain& error) {
            // Throwing gives up the chunks already fetched as well. Leaving out loses this chunk
            // only, and the loop goes on with the next.
            if (on_failure == OnFailure::Throw) throw;
            logger.warn("Modrinth: {} ids of {} left out: {}", chunk.size(), collection, error.what());
        }
    }
    return found;
}

// `body` holds the filters of the particular lookup and must be a JSON object, as the hashes are
// added to it as members. The reply maps each hash that was recognised to a version, so the result
// may have fewer entries than `hashes`.
ModrinthVersions look_up_hashes(std::string_view path, const Texts& hashes, Json body) {
    // Without hashes there is nothing to ask, so no request is made.
    if (hashes.empty()) return {};
    body["hashes"] = hashes;
    body["algorithm"] = "sha1";
    const auto url = modrinth_address(path);
    const auto reply =
        with_context("POST " + url, [&] { return http_client().send(HttpRequest::post(url).json(body)); });
    if (!reply.ok()) fail("POST {} -> {}", url, status_text(reply.status));
    const auto versions = reply.json();
    return versions.is_object() ? from_json<ModrinthVersions>(versions) : ModrinthVersions{};
}

}  // namespace

ModrinthVersion ModrinthVersion::from_json(const Json& value) {
    ModrinthVersion version{.id = text_at(value, "id"),
                            .project_id = text_at(value, "project_id"),
                            .name = text_at(value, "name"),
                            .version_number = text_at(value, "version_number"),
                            .version_type = text_at(value, "version_type"),
                            .date_published = text_at(value, "date_published"),
                            .game_versions = as_texts(json_at(value, "game_versions")),
                            .loaders = as_texts(json_at(value, "loaders"))};
    for (const auto& file : list_at(value, "files")) version.files.push_back(read_file_entry(file));
    for (const auto& dependency : list_at(value, "dependencies")) {
        // Optional and other dependencies are dropped here, so `required` holds only what the
        // version cannot do without. Either id of an entry may be empty.
        if (text_at(dependency, "dependency_type") != "required") continue;
        version.required.push_back({text_at(dependency, "project_id"), text_at(dependency, "version_id")});
    }
    return version;
}

// The pointer leads into `files`, so it is good only as long as this version lives and its files
// are not changed.
const ModrinthFile* ModrinthVersion::main_file() const {
    if (files.empty()) return nullptr;
    const auto primary = std::ranges::find(files, true, &ModrinthFile::primary);
    return primary == files.end() ? &files.front() : &*primary;
}

const ModrinthFile& ModrinthVersion::expect_file() const {
    // Checked first because `main_file` gives null for an empty list, which the line below would
    // dereference.
    if (files.empty()) throw ErrorChain{tr("verze bez souboru", "version has no file")};
    return *main_file();
}

ModrinthProject ModrinthProject::from_json(const Json& value) {
    return {text_at(value, "id"), text_at(value, "slug"), text_at(value, "title"),
            text_at(value, "icon_url")};
}

std::string modrinth_address(std::string_view path) {
    return fmt::format("https://api.modrinth.com/v2{}", path);
}

// Quilt also runs Fabric's mods, so it asks for both names. An unknown loader gives an empty list,
// which `modrinth_facets` and `fetch_modrinth_versions_of` take as no filter.
Texts modrinth_loaders(std::string_view loader) {
    if (loader == "quilt") return {"quilt", "fabric"};
    if (loader == "fabric" || loader == "forge" || loader == "neoforge") return {std::string{loader}};
    return {};
}

ModrinthVersion fetch_modrinth_version(const std::string& id) {
    return ModrinthVersion::from_json(fetch_json(modrinth_address("/version/" + url_segment(id))));
}

ModrinthProject fetch_modrinth_project(const std::string& project) {
    return ModrinthProject::from_json(fetch_json(modrinth_address("/project/" + url_segment(project))));
}

std::vector<ModrinthVersion> fetch_modrinth_versions_of(const std::string& project,
                                                        const Texts& game_versions, const Texts& loaders) {
    NameValues filters;
    // The service takes a list as JSON text within the query, such as ["1.20.1"].
    if (!game_versions.empty()) filters.emplace_back("game_versions", to_json_text(game_versions));
    if (!loaders.empty()) filters.emplace_back("loaders", to_json_text(loaders));
    const auto address = modrinth_address("/project/" + url_segment(project) + "/version");
    const auto reply = fetch_json(filters.empty() ? address : with_query(address, filters));
    return reply.is_array() ? from_json<std::vector<ModrinthVersion>>(reply) : std::vector<ModrinthVersion>{};
}

std::vector<ModrinthVersion> modrinth_project_versions(const std::string& project, const Instance& instance,
                                                       ContentKind kind) {
    // A modpack is not held to the instance's game version or loader, so all its versions are
    // fetched.
    if (kind == ContentKind::Modpack) return fetch_modrinth_versions_of(project);
    return fetch_modrinth_versions_of(project, {instance.mc_version},
                                      kind == ContentKind::Mod ? modrinth_loaders(instance.loader) : Texts{});
}

std::optional<ModrinthVersion> pick_modrinth_version(const std::vector<ModrinthVersion>& versions) {
    // For an empty list `max_element` would return the end, which must not be dereferenced.
    if (versions.empty()) return std::nullopt;
    // From the back, so that of two equal ones the later wins.
    return *std::ranges::max_element(versions.rbegin(), versions.rend(), {}, [](const auto& version) {
        // Pairs compare their first member first, and true is greater than false: a release from
        // January beats a beta from March. Only among releases, or when there are none, does the
        // date decide.
        return std::pair{version.is_release(), std::string_view{version.date_published}};
    });
}

ModrinthVersions fetch_modrinth_versions(const Texts& ids, OnFailure on_failure, std::size_t per_request) {
    return fetch_by_ids<ModrinthVersion>("/versions", ids, on_failure, per_request);
}

ModrinthProjects fetch_modrinth_projects(const Texts& projects) {
    // A project adds only details such as title and icon, and `tracked_from_modrinth` manages
    // without it, so a failed request need not stop the caller.
    return fetch_by_ids<ModrinthProject>("/projects", projects, OnFailure::LeaveOut, projects_per_request);
}

ModrinthProjects fetch_modrinth_projects_of(const ModrinthVersions& versions) {
    // A set, so that several versions of one project ask for it once.
    std::set<std::string> ids;
    for (const auto& [key, version] : versions) ids.insert(version.project_id);
    // A version whose reply named no project has an empty id, which is not worth asking for.
    ids.erase("");
    return fetch_modrinth_projects(Texts(ids.begin(), ids.end()));
}

ModrinthVersions modrinth_versions_of_files(const Texts& hashes) {
    return look_up_hashes("/version_files", hashes, Json::object());
}

// The keys are the hashes of the files as they are now, the values the versions found for them.
// Such a version may be the one already installed, so an entry alone does not mean that there is
// an update.
ModrinthVersions modrinth_updates_of_files(const Texts& hashes, const Instance& instance, ContentKind kind) {
    Json filters = {{"game_versions", Json::array({instance.mc_version})}};
    if (kind == ContentKind::Mod) filters["loaders"] = modrinth_loaders(instance.loader);
    return look_up_hashes("/version_files/update", hashes, std::move(filters));
}

Tracked tracked_from_modrinth(const ContentFile& file, const ModrinthVersion& version,
                              const ModrinthProjects& projects) {
    const auto known = projects.find(version.project_id);
    // An unknown project becomes a blank one, which leaves the icon empty and makes the title fall
    // back to the file's name. A known project without a title falls back the same way.
    const auto project = known == projects.end() ? ModrinthProject{} : known->second;
    return {.source = std::string{modrinth_source},
            .project_id = version.project_id,
            .version_id = version.id,
            .title = project.title.empty() ? file.name : project.title,
            .icon_url = project.icon_url,
            .kind = std::string{name_of(file.kind)},
            .version_number = version.version_number};
}

}  // namespace qm::content
