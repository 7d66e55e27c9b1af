#include "game/forge_installer.h"

#include <algorithm>
#include <mutex>
#include <ranges>

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "base/zip_reader.h"
#include "core/json_files.h"
#include "core/language.h"
#include "core/net/fetch.h"
#include "game/java.h"
#include "game/layout.h"
#include "game/libraries.h"
#include "game/loader_versions.h"
#include "game/maven.h"
#include "game/versions.h"
#include "platform/process.h"

namespace qm::game {
namespace {

constexpr std::size_t lines_in_error = 15;

/// An installer writes the version file long before it is done, so this file says that it is not.
fs::path unfinished_mark(const std::string& id) {
    return version_json_path(id).parent_path() / ".unfinished";
}

std::string_view loader_name(const std::string& loader) {
    return loader == "forge" ? "Forge" : "NeoForge";
}

ErrorChain not_installable(const std::string& loader, const std::string& build) {
    return ErrorChain{tr("{} {} nejde nainstalovat, protože pro něj neexistuje instalátor.",
                         "{} {} can't be installed, as there is no installer for it.", loader_name(loader),
                         build)};
}

std::string installer_url(const LoaderChoice& choice, const std::string& version) {
    const bool is_forge = choice.loader == "forge";
    const MavenName name{is_forge ? "net.minecraftforge" : "net.neoforged",
                         is_forge ? "forge" : neoforge_artifact(choice.game), version, "installer"};
    return repository_url(is_forge ? forge_repository : neoforge_repository, name.path());
}

std::string installer_sha1(const LoaderChoice& choice, const std::string& version,
                           const std::string& url) try {
    return to_ascii_lower(trim(fetch_bytes(url + ".sha1")).substr(0, 40));
} catch (const BadStatus& error) {
    // The lists name a few builds that the repository has no installer for.
    if (error.status == 404) throw not_installable(choice.loader, version);
    throw;
}

fs::path download_installer(const LoaderChoice& choice, const std::string& version) {
    const auto file =
        child_path(cache_dir() / "installers", fmt::format("{}-{}-installer.jar", choice.loader, version));
    const auto url = installer_url(choice, version);
    const auto sha1 = installer_sha1(choice, version, url);
    if (!is_file(file) || hex_digest_of_file(Hash::Sha1, file) != sha1) {
        download_afresh({.url = url, .path = file, .sha1 = sha1});
    }
    return file;
}

/// Old installers have none.
std::optional<std::string> installer_version_entry(const fs::path& installer) {
    return with_context(tr("installer není platný jar", "the installer isn't a valid jar"),
                        [&] { return ZipReader{installer}.read("version.json"); });
}

std::string last_lines(const platform::Finished& run) {
    auto lines = split_lines(lossy_utf8(run.output));
    for (auto& line : split_lines(lossy_utf8(run.errors))) lines.push_back(std::move(line));
    if (lines.size() > lines_in_error) lines.erase(lines.begin(), lines.end() - lines_in_error);
    return join(lines, "\n");
}

/// Whether a version file is NeoForge's rather than Forge's, which its libraries tell.
bool is_neoforge_version(const Json& version) {
    return std::ranges::any_of(list_at(version, "libraries"), [](const Json& library) {
        return text_at(library, "name").starts_with("net.neoforged");
    });
}

/// Where a finished version lies while an installer that writes the same id runs. It is on the disk, so that
/// a launcher that is ended meanwhile puts it back on its next start of the version.
fs::path set_aside_path(const std::string& id) {
    return version_json_path(id).parent_path() / ".set-aside";
}

/// The installers' lock must be held.
void put_back_now(const std::string& id) {
    const auto kept = try_read_file(set_aside_path(id));
    if (!kept) return;
    replace_file(version_json_path(id), *kept);
    fs::remove(unfinished_mark(id));
    fs::remove(set_aside_path(id));
}

/// Takes away what lies under a version id that an installer is to write, until `undo_set_aside`. Meanwhile
/// the id counts as unfinished, so that nothing starts what the installer leaves there.
void set_aside(const std::string& id) {
    const auto file = version_json_path(id);
    if (is_version_installed(id)) replace_file(set_aside_path(id), read_file(file));
    replace_file(unfinished_mark(id), "");
    fs::remove(file);
}

void undo_set_aside(const std::string& id) {
    if (path_exists(set_aside_path(id))) {
        put_back_now(id);
        return;
    }
    // Nothing finished lay there before.
    const auto file = version_json_path(id);
    fs::remove(file);
    fs::remove(unfinished_mark(id));
    std::error_code unless_empty;
    fs::remove(file.parent_path(), unless_empty);
}

/// Installers rewrite libraries that they share, so two must not run side by side.
std::recursive_mutex& installers_lock() {
    return store_lock(cache_dir() / "installers");
}

/// Runs the installer, which is to write the version `written`.
void run_installer(const fs::path& installer, const Java& java, const std::string& loader,
                   const std::string& written) {
    const auto run = platform::run_program(
        {.program = find_java_exe(java.program),
         .arguments = {"-jar", to_text(installer), "--installClient", to_text(meta_dir())},
         .working_folder = installer.parent_path(),
         .ends_with_launcher = true});
    if (run.exit_code != 0 || !is_file(version_json_path(written))) {
        throw ErrorChain{
            tr("Instalace {} selhala:\n{}", "Installing {} failed:\n{}", loader, last_lines(run))};
    }
}

/// Installs the version that the installer writes as `written` under `id`.
void install_version(const fs::path& installer, const Java& java, const std::string& loader,
                     const std::string& written, const std::string& id) {
    // The installer refuses a folder that does not look like the vendor launcher's.
    const auto profiles = meta_dir() / "launcher_profiles.json";
    if (!path_exists(profiles)) replace_file(profiles, R"({"profiles":{}})");

    replace_file(unfinished_mark(id), "");
    if (written == id) {
        run_installer(installer, java, loader, id);
    } else {
        // The build that may lie under the id that the installer writes, such as Forge's build of the same
        // number, stays as it was.
        set_aside(written);
        try {
            run_installer(installer, java, loader, written);
            auto version = read_file_checked(version_json_path(written));
            version["id"] = id;
            write_json(version_json_path(id), version);
        } catch (...) {
            undo_set_aside(written);
            throw;
        }
        undo_set_aside(written);
    }
    fs::remove(unfinished_mark(id));
}

std::string required_text(const Json& value, std::string_view error) {
    const auto text = as_text(value);
    if (!text) fail("{}", error);
    return *text;
}

}  // namespace

std::string install_with_installer(const LoaderChoice& choice, const ProgressTask& progress) {
    const auto& loader = choice.loader;
    const auto build = loader == "forge" ? full_forge_version(choice.game, choice.version)
                                         : with_game_in_front(loader, choice.game, choice.version);
    if (!has_installer(loader, choice.game, build)) throw not_installable(loader, build);
    const std::lock_guard one_at_a_time{installers_lock()};

    progress.report(tr("Stahuji {} installer", "Downloading the {} installer", loader));
    const auto installer = download_installer(choice, build);
    const auto entry = installer_version_entry(installer);
    if (!entry) return install_legacy_forge(installer, choice.game);

    const auto own_version = parse_json(*entry);
    const auto written = required_text(json_at(own_version, "id"), "version.json bez id");
    put_back_now(written);
    // NeoForge's builds for 1.20.1 write the ids of Forge's, which has builds of the same numbers.
    const auto id = loader == "neoforge" ? "neoforge-" + build : written;
    if (is_installed_as(id, loader)) return id;

    const auto version = with_inherited(own_version);
    resolve_libraries(version, progress);
    const auto java = ensure_java(choice.java_path, java_major_version(version), progress);
    progress.report(tr("Instaluji {} {}", "Installing {} {}", loader, build));
    install_version(installer, java, loader, written, id);
    return id;
}

std::string install_legacy_forge(const fs::path& installer, const std::string& game) {
    const ZipReader archive{installer};
    const auto text = archive.read("install_profile.json");
    if (!text) {
        throw ErrorChain{tr("Tenhle Forge installer neznám (chybí install_profile.json)",
                            "Unknown Forge installer (install_profile.json is missing)")};
    }
    const auto profile = parse_json(*text);
    auto version = json_at(profile, "versionInfo");
    const auto id = required_text(json_at(version, "id"), "install_profile bez id");
    for (const auto* key : {"inheritsFrom", "jar"}) {
        if (version[key].is_null()) version[key] = game;
    }

    const auto coordinate =
        required_text(json_at(profile, "install", "path"), "install_profile bez cesty k Forge");
    const auto entry_name =
        required_text(json_at(profile, "install", "filePath"), "install_profile bez souboru Forge");
    const auto library = descendant_path(libraries_dir(), MavenName::parse(coordinate).path());
    if (!path_exists(library)) {
        const auto bytes = archive.read(entry_name);
        if (!bytes) fail("{}: not in the installer", entry_name);
        replace_file(library, *bytes);
    }
    write_json(version_json_path(id), version);
    return id;
}

bool is_version_installed(const std::string& id) {
    return is_file(version_json_path(id)) && !path_exists(unfinished_mark(id));
}

void put_back_set_aside(const std::string& id) {
    if (!path_exists(set_aside_path(id))) return;
    const std::lock_guard no_installer_runs{installers_lock()};
    put_back_now(id);
}

bool is_installed_as(const std::string& id, const std::string& loader) {
    if (!is_version_installed(id)) return false;
    if (loader != "forge" && loader != "neoforge") return true;
    const auto version = try_parse_json(try_read_file(version_json_path(id)).value_or(""));
    return version && is_neoforge_version(*version) == (loader == "neoforge");
}

}  // namespace qm::game
