/*
 * Turns a project and an optional version into a new instance. The chosen service first yields one
 * remote file, and from there both services share a path: the archive is downloaded into a folder
 * under the data directory's cache and then handed to the importer. Errors met while picking the
 * file or importing the archive pass through unchanged; only the download's get a context of their
 * own.
 */
#include "content/packs/modpack.h"

#include "base/files.h"
#include "base/text.h"
#include "content/packs/import.h"
#include "content/services/curseforge.h"
#include "content/services/modrinth.h"
#include "core/data_dir.h"
#include "core/events.h"
#include "core/language.h"

namespace qm::content {
namespace {

template <class Version>
Version expect_version(std::optional<Version> picked) {
    // Reached only when the caller named no version, since a named one is fetched directly.
    if (!picked) throw ErrorChain{tr("Modpack nemá žádnou verzi", "The modpack has no version")};
    return std::move(*picked);
}

RemoteFile curseforge_archive(const std::string& project, const std::optional<std::string>& version) {
    const auto file = version ? fetch_curseforge_file(project, *version)
                              : expect_version(pick_curseforge_file(fetch_curseforge_files(project)));
    // An empty address is taken to mean that the author forbids it, so the player is told how to
    // go on by hand.
    if (!file.url.empty()) return file;
    throw ErrorChain{tr(
        "Autor tohohle modpacku zakázal stahování mimo CurseForge — stáhni zip v prohlížeči a importuj ho",
        "This modpack's author disallows downloads outside CurseForge — download the zip in your browser and "
        "import it")};
}

RemoteFile modrinth_archive(const std::string& project, const std::optional<std::string>& version) {
    // A given version is looked up by its id alone; `project` matters only for picking one from
    // the list.
    const auto chosen = version ? fetch_modrinth_version(*version)
                                : expect_version(pick_modrinth_version(fetch_modrinth_versions_of(project)));
    return chosen.expect_file();
}

/// The archive's name also names an instance whose pack has no name of its own. Without one of its own, or
/// with nothing left of it, it is `unnamed`.
std::string cleaned_name(std::string_view name, std::string_view unnamed) {
    // "../My Pack.zip" loses both dots and becomes "_My_Pack.zip", a single path level. Going by
    // code points gives one "_" for each foreign letter, not one for each of its bytes: "žluť.zip"
    // becomes "_lu_.zip".
    std::string cleaned;
    for (const auto code_point : to_code_points(name)) {
        const char c = code_point < 128 ? static_cast<char>(code_point) : '_';
        // Dots are dropped only until something is kept, so ".." ends up empty and yields
        // `unnamed`, while the dot before an extension stays.
        if (c == '.' && cleaned.empty()) continue;
        cleaned += is_ascii_alnum(c) || c == '-' || c == '.' ? c : '_';
    }
    return cleaned.empty() ? std::string{unnamed} : cleaned;
}

}  // namespace

Instance install_modpack_version(const std::string& source, const std::string& project,
                                 const std::optional<std::string>& version, DownloadHandle* handle) {
    // Any other source is treated as Modrinth.
    const bool from_curseforge = source == curseforge_source;
    const auto remote =
        from_curseforge ? curseforge_archive(project, version) : modrinth_archive(project, version);
    const TemporaryFolder folder{data_dir() / "cache" / "modpack-download"};
    const auto archive = child_path(
        folder.path(), cleaned_name(remote.name, from_curseforge ? "modpack.zip" : "modpack.mrpack"));
    with_context(tr("Stažení modpacku selhalo", "Downloading the modpack failed"),
                 [&] { download_afresh(remote.download_to(archive)); });
    // Runs while `folder` is still in scope, as the archive lies in it.
    return import_pack_archive(archive, handle);
}

void emit_instances_changed() {
    emit_json_event("instances-changed");
}

}  // namespace qm::content
