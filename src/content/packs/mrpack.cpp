#include "content/packs/mrpack.h"

#include <future>

#include "base/text.h"
#include "content/services/modrinth.h"
#include "core/events.h"
#include "core/language.h"
#include "instances/store.h"

namespace qm::content {
namespace {

/// The keys of the index's dependencies; the first that is there decides.
constexpr std::pair<const char*, const char*> loader_keys[] = {
    {"fabric-loader", "fabric"}, {"quilt-loader", "quilt"}, {"neoforge", "neoforge"}, {"forge", "forge"}};

struct PackFiles {
    std::vector<DownloadItem> downloads;
    /// The mods, resource packs and shaders among them, with their SHA-1.
    std::vector<std::pair<ContentFile, std::string>> content;
};

/// Packs made on Windows write "\" between folders. Whether each level is a plain name is for
/// `descendant_path` to say: ".." is refused as a level, not inside a name.
std::string read_pack_path(std::string_view written) {
    return replace_all(written, "\\", "/");
}

PackFiles plan_files(const Json& index, NewPack& pack) {
    const auto game_folder = instances::game_dir(pack.instance().id);
    PackFiles files;
    for (const auto& file : list_at(index, "files")) {
        if (text_at(file, "env", "client") == "unsupported") continue;
        const auto written_path = text_at(file, "path");
        const auto path = read_pack_path(written_path);
        // Addresses of the same file, to be tried in order.
        const auto urls = as_texts(json_at(file, "downloads"));
        const auto sha1 = as_text(json_at(file, "hashes", "sha1"));
        if (urls.empty() || !is_plain_relative_path(path)) {
            pack.note_missing(written_path, urls.empty() ? "it has no address" : "its path is not allowed");
            continue;
        }
        files.downloads.push_back({.url = urls.front(),
                                   .path = descendant_path(game_folder, path),
                                   .size = as_unsigned(json_at(file, "fileSize")),
                                   .sha1 = sha1,
                                   .mirrors = {urls.begin() + 1, urls.end()}});
        const auto content = content_file_at(path);
        if (content && content->kind != ContentKind::Modpack && sha1)
            files.content.emplace_back(*content, *sha1);
    }
    return files;
}

/// The record's entries for the files that Modrinth knows.
TrackedFiles identify(const PackFiles& files) {
    std::vector<std::string> hashes;
    for (const auto& [file, sha1] : files.content) hashes.push_back(sha1);
    const auto versions = modrinth_versions_of_files(hashes);
    const auto projects = fetch_modrinth_projects_of(versions);
    TrackedFiles entries;
    for (const auto& [file, sha1] : files.content) {
        if (!versions.contains(sha1)) continue;
        entries[tracked_key(file.kind, file.name)] = tracked_from_modrinth(file, versions.at(sha1), projects);
    }
    return entries;
}

}  // namespace

Instance describe_mrpack(const Json& index, const std::string& default_name) {
    const auto& needs = json_at(index, "dependencies");
    const auto game = as_text(json_at(needs, "minecraft"));
    if (!game) fail("mrpack bez verze Minecraftu");
    const auto name = as_text(json_at(index, "name")).value_or(default_name);
    for (const auto& [key, loader] : loader_keys) {
        if (const auto version = as_text(json_at(needs, key)))
            return describe_pack(name, *game, loader, *version);
    }
    return describe_pack(name, *game, "vanilla", "");
}

Instance install_mrpack(const Json& index, const UnpackedPack& unpacked) {
    NewPack pack{describe_mrpack(index, unpacked.default_name)};
    const auto& id = pack.instance().id;
    const auto files = plan_files(index, pack);

    // The lookup needs only the hashes, so it costs no time beside the downloads.
    auto lookup = std::async(std::launch::async, [&] { return identify(files); });
    pack.download(files.downloads, unpacked.handle);
    try {
        auto entries = lookup.get();
        if (!entries.empty()) change_tracked(id, [&](TrackedFiles& record) { record = std::move(entries); });
    } catch (const std::exception& error) {
        pack_logger.warn("mrpack: couldn't look the files up on Modrinth: {}", error_text(error));
        const auto text =
            tr("{}: soubory balíčku se nepodařilo vyhledat na Modrinthu, takže se u nich "
               "nebudou hledat aktualizace.",
               "{}: the pack's files couldn't be looked up on Modrinth, so they won't be checked "
               "for updates.",
               pack.instance().name);
        emit_json_event("toast", Json{{"text", text}, {"kind", "error"}});
    }

    for (const auto* overrides : {"overrides", "client-overrides"}) {
        instances::copy_into_game_dir(unpacked.folder / overrides, id);
    }
    return pack.finish();
}

}  // namespace qm::content
