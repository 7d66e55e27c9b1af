#include "game/java.h"

#include <thread>

#include "base/files.h"
#include "base/tasks.h"
#include "base/text.h"
#include "base/zip_reader.h"
#include "core/json_files.h"
#include "core/language.h"
#include "core/net/download.h"
#include "core/net/http.h"
#include "game/layout.h"
#include "instances/listing.h"
#include "platform/process.h"

namespace qm::game {
namespace {

/// Runtimes are published for the long-term versions, and 17 runs what needs 9 to 16.
int runtime_major(int needed) {
    return needed < 9 ? 8 : std::max(needed, 17);
}

/// From the `JAVA_VERSION="17.0.2"` or `"1.8.0_392"` in the runtime's "release" file.
std::optional<int> major_of(const fs::path& program) {
    std::error_code ignored;
    const auto home = fs::canonical(program, ignored).parent_path().parent_path();
    constexpr std::string_view key = "JAVA_VERSION=\"";
    for (const auto& line : split_lines(try_read_file(home / "release").value_or(""))) {
        if (!line.starts_with(key)) continue;
        return parse_number<int>(split(without_prefix(without_prefix(line, key), "1."), ".-+\"").front());
    }
    return std::nullopt;
}

DownloadItem published_archive(int major, System system) {
    const auto reply = http_client().send(
        HttpRequest::get(fmt::format("https://api.adoptium.net/v3/assets/latest/{}/"
                                     "hotspot?os={}&architecture=x64&image_type=jre&vendor=eclipse",
                                     major, system_name(system))));
    if (!reply.ok()) throw ErrorChain{status_text(reply.status)};
    const auto releases = reply.json();
    const auto& package = json_at(releases, 0, "binary", "package");
    if (text_at(package, "link").empty() || text_at(package, "checksum").empty())
        fail("no published runtime");
    return {
        .url = text_at(package, "link"),
        .path = cache_dir() / fmt::format("java-{}.{}", major, system == System::Windows ? "zip" : "tar.gz"),
        .size = as_unsigned(json_at(package, "size")),
        .sha256 = text_at(package, "checksum")};
}

fs::path download_runtime(int major, const ProgressTask& progress) try {
    const auto label = tr("Stahuji Javu {}", "Downloading Java {}", major);
    progress.report(label);
    const auto archive = published_archive(major, platform::current_system());

    DownloadHandle handle;
    const StoppableThread reporter{[&](const StopToken& stop) {
        while (sleep_unless_stopped(100ms, stop)) {
            const auto done = handle.done.load();
            progress.report(label, done, std::max({done, archive.size.value_or(0), std::uint64_t{1}}));
        }
    }};
    download_afresh(archive, &handle);
    return archive.path;
} catch (const ErrorChain& error) {
    throw ErrorChain{
        tr("Java {} se nepodařilo stáhnout ({})", "Couldn't download Java {} ({})", major, error.what())};
}

constexpr auto extracting = "extract java";

/// An archive that cannot be opened or read says so alone; only what fails while unpacking is the
/// unpacking's. A runtime may need its empty folders.
void unpack_zip(const fs::path& archive, const fs::path& folder) {
    const ZipReader reader{archive};
    const auto entries = reader.entries();
    with_context(extracting, [&] {
        for (const auto& entry : entries) {
            if (entry.is_folder()) {
                const std::string_view name{entry.name};
                const auto inner = name.substr(0, name.size() - 1);
                // "./", "/" and "\" stand for the runtime's own folder, which is there already.
                if (inner != "." && !inner.empty()) fs::create_directories(descendant_path(folder, inner));
            } else {
                reader.extract(entry, descendant_path(folder, entry.name));
            }
        }
    });
}

/// A Linux runtime needs its links and modes, and the system's tar keeps both inside the folder. It reads the
/// archive as it unpacks, so all that fails is the unpacking's.
void unpack_tarball(const fs::path& archive, const fs::path& folder) {
    with_context(extracting, [&] {
        const auto tar = platform::run_program({.program = "tar",
                                                .arguments = {"--no-same-owner", "-xzf", to_text(archive)},
                                                .working_folder = folder,
                                                .ends_with_launcher = true});
        if (tar.exit_code != 0) fail("{}", trim(tar.errors));
    });
}

/// What a launcher that was killed while unpacking has left.
void remove_unfinished_runtimes(const fs::path& runtimes) {
    for (const auto& entry : list_folder(runtimes)) {
        if (is_staged(entry.path())) remove_quietly(entry.path());
    }
}

fs::path ensure_java_runtime(int major, const ProgressTask& progress) {
    const auto runtimes = meta_dir().parent_path() / "java";
    const auto folder = runtimes / std::to_string(major);
    const auto find = [&] { return find_javaw(folder, platform::current_system()); };
    if (const auto program = find()) return *program;

    const std::lock_guard one_at_a_time{store_lock(runtimes)};
    if (const auto program = find()) return *program;
    remove_unfinished_runtimes(runtimes);
    const auto archive = download_runtime(major, progress);
    progress.report(tr("Rozbaluji Javu {}", "Unpacking Java {}", major));
    unpack_java_runtime(folder, archive);
    remove_quietly(archive);
    if (const auto program = find()) return *program;
    throw ErrorChain{tr("Java {} se po rozbalení nenašla", "Java {} wasn't found after unpacking", major)};
}

}  // namespace

Java ensure_java(const std::string& chosen_path, int needed_major, const ProgressTask& progress) {
    if (!is_blank(chosen_path)) {
        const auto chosen = trim(chosen_path);
        const auto program = is_plain_name(chosen) ? platform::find_program(chosen).value_or(to_path(chosen))
                                                   : to_path(chosen);
        // A Java of unknown age gets only the options that every one understands.
        return {program, major_of(program).value_or(8)};
    }
    const auto major = runtime_major(needed_major);
    const auto program = ensure_java_runtime(major, progress);
    return {program, major_of(program).value_or(major)};
}

void unpack_java_runtime(const fs::path& folder, const fs::path& archive) {
    StagedFolder staged{folder};
    (extension_of(archive) == "zip" ? unpack_zip : unpack_tarball)(archive, staged.path());
    staged.commit();
}

std::optional<fs::path> find_javaw(const fs::path& folder, System system) {
    const auto program = fs::path{"bin"} / (system == System::Windows ? "javaw.exe" : "java");
    if (path_exists(folder / program)) return folder / program;
    // A runtime that cannot be looked into is no runtime: it is fetched again.
    for (const auto& entry : instances::list_folder_quietly(folder)) {
        if (path_exists(entry.path() / program)) return entry.path() / program;
    }
    return std::nullopt;
}

fs::path find_java_exe(const fs::path& javaw) {
    const auto console = javaw.parent_path() / "java.exe";
    return is_file(console) ? console : javaw;
}

}  // namespace qm::game
