/*
 * Reads projects and files from CurseForge's API. Every request passes through `curseforge_get`,
 * which adds the user's key and turns a failed status into an error; `fetch_curseforge_mod` then
 * unwraps the "data" member, and `CurseForgeFile::from_json` makes records of it. A list of files
 * is narrowed by the query text from `curseforge_filters`, sorted by date, and can then be handed
 * to `pick_curseforge_file` for a single choice.
 */
#include "content/services/curseforge.h"

#include <algorithm>

#include "base/encoding.h"
#include "core/installation.h"
#include "core/language.h"
#include "core/net/http.h"

namespace qm::content {
namespace {

constexpr std::uint64_t sha1_algorithm = 1;
constexpr std::uint64_t required_relation = 3;
constexpr std::array<std::pair<std::string_view, int>, 4> loader_codes{
    {{"forge", 1}, {"fabric", 4}, {"quilt", 5}, {"neoforge", 6}}};

// The text for a 403. A refused search gets its own, since the same key may still serve installs
// and updates, and sending the user to check it would mislead.
std::string refused_key_text(std::string_view path) {
    if (!path.starts_with("/mods/search")) {
        return tr("CurseForge odmítl API klíč — zkontroluj ho v Nastavení.",
                  "CurseForge rejected the API key — check it in Settings.");
    }
    return tr(
        "CurseForge zatím nepovolil vyhledávání pro tenhle API klíč. Instalace a aktualizace z CurseForge "
        "fungují — mody zatím hledej na Modrinthu.",
        "CurseForge hasn't enabled search for this API key yet. Installs and updates from CurseForge work "
        "— search on Modrinth for now.");
}

std::optional<std::string> sha1_of(const Json& file) {
    for (const auto& hash : list_at(file, "hashes")) {
        // A hash without a readable "algo" gives an empty optional, which equals no number, so it
        // is skipped.
        if (as_unsigned(json_at(hash, "algo")) == sha1_algorithm) return as_text(json_at(hash, "value"));
    }
    return std::nullopt;
}

}  // namespace

CurseForgeFile CurseForgeFile::from_json(const Json& value) {
    const auto& id = json_at(value, "id");
    // The inner braces fill the `RemoteFile` base with name, URL and SHA-1 and leave its size
    // unset. The rest follows the order in which the fields are declared, so reordering them there
    // must be matched here. An id of 123 gives "123" for both ids, while one that is text gives
    // "0" and "null".
    CurseForgeFile file{{text_at(value, "fileName"), text_at(value, "downloadUrl"), sha1_of(value)},
                        curseforge_id(id),
                        id.is_number_integer() ? id.dump() : "null",
                        text_at(value, "displayName"),
                        text_at(value, "fileDate"),
                        as_unsigned(json_at(value, "releaseType")).value_or(1),
                        as_texts(json_at(value, "gameVersions"))};
    for (const auto& dependency : list_at(value, "dependencies")) {
        const auto project = as_unsigned(json_at(dependency, "modId"));
        // Dependencies of other relations, and those without a numeric project id, are left out.
        if (project && as_unsigned(json_at(dependency, "relationType")) == required_relation)
            file.required_projects.push_back(std::to_string(*project));
    }
    return file;
}

Json curseforge_get(const std::string& path) {
    const auto key = curseforge_key();
    if (key.empty()) {
        throw Refusal{tr("CurseForge potřebuje API klíč. Vlož ho v Nastavení → Integrace.",
                         "CurseForge needs an API key. Add it in Settings → Integrations.")};
    }
    const auto reply =
        http_client().send(HttpRequest::get("https://api.curseforge.com/v1" + path).header("x-api-key", key));
    if (reply.ok()) return reply.json();
    if (reply.status == 403) throw ErrorChain{refused_key_text(path)};
    const auto text = fmt::format("CurseForge {} ({})", path, status_text(reply.status));
    // A type of its own lets a caller tell a missing project or file from other failures. It
    // derives from `ErrorChain`, so handlers for that still catch it.
    if (reply.status == 404) throw NotOnCurseForge{text};
    throw ErrorChain{text};
}

Json fetch_curseforge_mod(const std::string& project, const std::string& below) {
    // Only `project` is encoded here. `below` may hold slashes and a query, so a caller must
    // encode the variable parts of it, as `fetch_curseforge_file` does.
    return json_at(curseforge_get("/mods/" + url_segment(project) + below), "data");
}

std::string curseforge_id(const Json& id) {
    return std::to_string(as_unsigned(id).value_or(0));
}

std::uint64_t curseforge_class(ContentKind kind) {
    switch (kind) {
        case ContentKind::ResourcePack: return 12;
        case ContentKind::Shader: return 6552;
        case ContentKind::Modpack: return 4471;
        case ContentKind::Mod: break;
    }
    // `Mod` leaves the switch to end up here. There is no default case, so a compiler that checks
    // enums can point out a kind added later.
    return 6;
}

std::string curseforge_filters(ContentKind kind, std::string_view game_version, std::string_view loader) {
    // Each filter starts with "&", so the result only fits behind a query that has begun. A mod
    // for 1.20.1 on Fabric gives "&gameVersion=1.20.1&modLoaderType=4". An unknown loader adds
    // nothing.
    auto filters = game_version.empty() ? "" : "&gameVersion=" + percent_encode(game_version);
    for (const auto& [name, code] : loader_codes) {
        if (kind == ContentKind::Mod && name == loader) filters += fmt::format("&modLoaderType={}", code);
    }
    return filters;
}

CurseForgeFile fetch_curseforge_file(const std::string& project, const std::string& file) {
    return CurseForgeFile::from_json(fetch_curseforge_mod(project, "/files/" + url_segment(file)));
}

std::vector<CurseForgeFile> fetch_curseforge_files(const std::string& project, const std::string& filters) {
    const auto listed = fetch_curseforge_mod(project, "/files?pageSize=50" + filters);
    std::vector<CurseForgeFile> files;
    for (const auto& file : as_list(listed)) files.push_back(CurseForgeFile::from_json(file));
    // Being stable, the sort leaves files of the same date in the service's order.
    std::ranges::stable_sort(files, std::greater{}, &CurseForgeFile::date);
    return files;
}

std::vector<CurseForgeFile> newest_curseforge_files(const std::string& project, const Instance& instance,
                                                    ContentKind kind) {
    if (kind == ContentKind::Modpack) return fetch_curseforge_files(project);
    return fetch_curseforge_files(project, curseforge_filters(kind, instance.mc_version, instance.loader));
}

std::optional<CurseForgeFile> pick_curseforge_file(const std::vector<CurseForgeFile>& files) {
    // `std::ranges::min` must not be given an empty range.
    if (files.empty()) return std::nullopt;
    return std::ranges::min(files, [](const auto& a, const auto& b) {
        // The channel decides before the date: a release from January is chosen over a beta from
        // March. Between two releases the later date wins.
        return a.release_type != b.release_type ? a.release_type < b.release_type : a.date > b.date;
    });
}

}  // namespace qm::content
