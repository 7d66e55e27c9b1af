/*
 * Fetches the list of game versions and single version files, and merges a version file with those
 * it inherits from. `with_inherited` climbs from child to parent: each `inherit` swaps the child's
 * "inheritsFrom" for the parent's own, until none is left. The merged file then tells which client
 * jar and which Java the version needs.
 */
#include "game/versions.h"

#include "base/files.h"
#include "core/json_files.h"
#include "core/language.h"
#include "core/net/download.h"
#include "core/net/fetch.h"
#include "game/layout.h"

namespace qm::game {
namespace {

constexpr int longest_inheritance = 8;

Json fetch_version_manifest() {
    return fetch_cached("https://piston-meta.mojang.com/mc/game/version_manifest_v2.json",
                        cache_dir() / "version_manifest_v2.json", 30min);
}

void fetch_version_json(const std::string& id) {
    const auto file = version_json_path(id);
    // An empty file counts as missing. A stored one is used without the manifest, so a version
    // that the manifest doesn't list works once its file is there.
    if (size_of_file(file).value_or(0) > 0) return;
    const auto manifest = fetch_version_manifest();
    for (const auto& entry : list_at(manifest, "versions")) {
        if (text_at(entry, "id") != id) continue;
        return download_file(
            {.url = text_at(entry, "url"), .path = file, .sha1 = as_text(json_at(entry, "sha1"))});
    }
    throw ErrorChain{tr("Verze {} neexistuje", "Version {} doesn't exist", id)};
}

Json read_version_json(const std::string& id) {
    // Stands outside the context below, so that a failed download is not reported as a damaged
    // file.
    fetch_version_json(id);
    return with_context(tr("Soubor verze {} je poškozený", "The file of version {} is damaged", id), [&] {
        auto version = read_file_checked(version_json_path(id));
        if (!version.is_object()) fail("not an object");
        version["id"] = id;
        return version;
    });
}

Json concatenated(const Json& first, const Json& second) {
    auto list = as_list(first);
    list.insert(list.end(), as_list(second).begin(), as_list(second).end());
    return list;
}

}  // namespace

std::vector<GameVersionEntry> game_versions() {
    const auto manifest = fetch_version_manifest();
    if (!json_at(manifest, "versions").is_array()) fail("bad manifest");
    std::vector<GameVersionEntry> versions;
    for (const auto& entry : list_at(manifest, "versions")) {
        versions.push_back({text_at(entry, "id"), text_at(entry, "type"), text_at(entry, "releaseTime")});
    }
    return versions;
}

Json merge_version_json(const std::string& id) {
    return with_inherited(read_version_json(id));
}

Json with_inherited(Json version) {
    for (int step = 0; const auto parent = as_text(json_at(version, "inheritsFrom")); ++step) {
        // Eight parents are merged; a ninth, or a file that inherits from itself, ends here
        // instead of looping on.
        if (step == longest_inheritance) fail("version {} inherits without end", text_at(version, "id"));
        version = inherit(std::move(version), read_version_json(*parent));
    }
    return version;
}

Json inherit(Json child, const Json& parent) {
    // The child's libraries come first, but the parent's arguments do: "c" and "p" give "c, p"
    // here and "p, c" below.
    child["libraries"] = concatenated(json_at(child, "libraries"), json_at(parent, "libraries"));
    auto arguments = Json::object();
    for (const auto* kind : {"game", "jvm"}) {
        arguments[kind] = concatenated(json_at(parent, "arguments", kind), json_at(child, "arguments", kind));
    }
    child["arguments"] = std::move(arguments);

    // Has to happen before the loop, which then fills in the parent's own "inheritsFrom". If the
    // child's stayed, the same parent would be merged again and again.
    child.erase("inheritsFrom");
    for (const auto& [key, value] : as_object(parent)) {
        if (json_at(child, key).is_null()) child[key] = value;
    }
    // Holds once the last ancestor is merged, so "jar" becomes its id unless a file on the way has
    // named one.
    if (!child.contains("inheritsFrom") && json_at(child, "jar").is_null())
        child["jar"] = text_at(parent, "id");
    return child;
}

std::string client_jar_id(const Json& version) {
    return as_text(json_at(version, "jar")).value_or(text_at(version, "id"));
}

fs::path ensure_client_jar(const std::string& id, const Json& version) {
    const auto base = version_jar_path(client_jar_id(version));
    const auto own = version_jar_path(id);
    // Only sizes are compared, and nothing is copied when both ids are the same. The base jar has
    // to be stored before this call.
    if (size_of_file(own) != size_of_file(base)) replace_with_copy(base, own);
    return own;
}

int java_major_version(const Json& version) {
    // A version file that names no Java version gets 8.
    return static_cast<int>(as_integer(json_at(version, "javaVersion", "majorVersion")).value_or(8));
}

}  // namespace qm::game
