/*
 * Builds an instance from a Kivo pack: describes it from the profile, resolves the content
 * references to Modrinth files, downloads those together and copies in the overrides. All version
 * ids are gathered and fetched first, and then each reference is matched to one file of its
 * version. A reference with a forbidden name, no match or no address is noted on the pack and the
 * import goes on, while one of an unknown type is passed over without a note.
 */
#include "content/packs/kivo.h"

#include <algorithm>

#include "base/console.h"
#include "base/text.h"
#include "content/packs/java_arguments.h"
#include "content/services/modrinth.h"
#include "core/language.h"
#include "instances/store.h"

namespace qm::content {
namespace {

constexpr std::size_t versions_per_request = 80;

constexpr std::pair<std::string_view, ContentKind> kinds_by_type[] = {
    {"Mod", ContentKind::Mod},
    {"Shader", ContentKind::Shader},
    {"Shaders", ContentKind::Shader},
    {"ShaderPack", ContentKind::Shader},
    {"ResourcePack", ContentKind::ResourcePack}};

// A reference without a type counts as a mod. A type outside the table gives nothing, and
// plan_downloads then skips the reference. The comparison is exact, so "mod" in lower case isn't
// found.
std::optional<ContentKind> kind_of(const Json& reference) {
    const auto type = as_text(json_at(reference, "type")).value_or("Mod");
    for (const auto& [name, kind] : kinds_by_type) {
        if (name == type) return kind;
    }
    return std::nullopt;
}

std::optional<std::string> modrinth_version_id(const Json& reference) {
    for (const auto& candidate : list_at(reference, "providerCandidates")) {
        // The first Modrinth candidate decides, even if it has no version id; later candidates
        // aren't tried.
        if (text_at(candidate, "provider") == "Modrinth") return as_text(json_at(candidate, "versionId"));
    }
    return std::nullopt;
}

/// The file of the reference's version with its hash, else with its name, else the primary one.
const ModrinthFile* find_file(const Json& reference, const ModrinthVersions& versions) {
    const auto version = versions.find(modrinth_version_id(reference).value_or(""));
    if (version == versions.end()) return nullptr;
    const auto& files = version->second.files;
    const auto sha1 = as_text(json_at(reference, "hashes", "sha1"));
    // Each search runs only if the one before found nothing. Take a version with "a.jar" and a
    // primary "b.jar": a reference without a hash gets "a.jar" if it names that file, but "b.jar"
    // if it names "c.jar". The pointer returned leads into the fetched versions, which must
    // outlive it.
    auto file = sha1 ? std::ranges::find(files, sha1, &ModrinthFile::sha1) : files.end();
    if (file == files.end())
        file = std::ranges::find(files, text_at(reference, "fileName"), &ModrinthFile::name);
    if (file == files.end()) file = std::ranges::find(files, true, &ModrinthFile::primary);
    return file == files.end() ? nullptr : &*file;
}

struct Downloads {
    std::vector<DownloadItem> items;
    /// The file names of the references that Modrinth does not know, as the pack lists them.
    std::vector<std::string> not_found;
};

Downloads plan_downloads(const Json::array_t& references, NewPack& pack) {
    std::vector<std::string> ids;
    for (const auto& reference : references) {
        if (const auto id = modrinth_version_id(reference)) ids.push_back(*id);
    }
    const auto versions = fetch_modrinth_versions(ids, OnFailure::LeaveOut, versions_per_request);

    Downloads downloads;
    for (const auto& reference : references) {
        const auto kind = kind_of(reference);
        if (!kind) continue;
        const auto name = text_at(reference, "fileName");
        // The file is stored under the pack's name for it, not Modrinth's, so that name is checked
        // before it becomes part of a path.
        if (contains(name, "..") || !is_plain_name(name)) {
            pack.note_missing(name, "its name is not allowed");
        } else if (const auto* file = find_file(reference, versions); file && file->url.empty()) {
            pack.note_missing(name, "it has no address");
        } else if (file) {
            // Only an explicit false switches a file off. Then "a.jar" is downloaded straight to
            // "a.jar.disabled", and no later step has to rename it.
            const auto stored = json_at(reference, "enabled") == false ? switched_name(name, false) : name;
            downloads.items.push_back(
                file->download_to(child_path(kind_dir(pack.instance().id, *kind), stored)));
        } else {
            pack.note_missing(name, "not found on Modrinth");
            downloads.not_found.push_back(name);
        }
    }
    return downloads;
}

}  // namespace

Instance describe_kivo_pack(const Json& manifest, const std::string& default_name) {
    const auto& profile = json_at(manifest, "profile");
    const auto game = as_text(json_at(profile, "minecraftVersion"));
    if (!game) throw ErrorChain{tr("kivopack bez verze Minecraftu", "kivopack without a Minecraft version")};
    // The loader kind is lowered, so "Fabric" becomes "fabric" and a missing kind becomes
    // "vanilla".
    auto instance = describe_pack(as_text(json_at(profile, "name")).value_or(default_name), *game,
                                  to_lower(as_text(json_at(profile, "loader", "kind")).value_or("Vanilla")),
                                  text_at(profile, "loader", "version"));
    // The arguments are joined first because the filter splits its input into words itself. From
    // "-Xmx4G" and "-javaagent:x.jar" only "-Xmx4G" is kept.
    instance.jvm_args = harmless_java_arguments(
        join(as_texts(json_at(profile, "settings", "jvmOptions", "extraArguments")), " "));
    return instance;
}

Instance import_kivo_pack(const Json& manifest, const UnpackedPack& unpacked) {
    NewPack pack{describe_kivo_pack(manifest, unpacked.default_name)};
    // Planning notes the unusable references on the pack, so it has to come before finish.
    auto downloads = plan_downloads(list_at(manifest, "contentReferences"), pack);
    // Only the items are moved out, so the list of names not found is still whole for the line
    // printed below.
    pack.download(std::move(downloads.items), unpacked.handle);
    instances::copy_into_game_dir(unpacked.folder / "overrides", pack.instance().id);
    // Besides the log and the toast, a line for whoever imports from a command line.
    if (!downloads.not_found.empty())
        print_error_line("kivopack: not found on Modrinth: " +
                         with_controls_replaced(join(downloads.not_found, ", ")));
    return pack.finish();
}

}  // namespace qm::content
