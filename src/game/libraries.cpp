/*
 * Turns a merged version file into a plan of classpath, native jars and downloads, and carries
 * that plan out. LibraryPlanner takes the libraries in their listed order, then plan_libraries
 * adds the client jar and the logging configuration. resolve_libraries downloads what was planned.
 * unpack_natives is a separate step that reads the native jars from their planned paths, so it has
 * to come after the download.
 */
#include "game/libraries.h"

#include <algorithm>
#include <set>

#include "base/files.h"
#include "base/text.h"
#include "base/zip_reader.h"
#include "core/language.h"
#include "core/staging.h"
#include "game/layout.h"
#include "game/maven.h"
#include "game/rules.h"
#include "game/versions.h"

namespace qm::game {
namespace {

constexpr std::size_t libraries_at_a_time = 24;

// The result may be a view into `named`, which therefore has to outlive it.
std::string_view repository_of(const std::string& named) {
    if (named.empty()) return vendor_repository;
    // Forge's old address, which old version files still name, no longer serves libraries.
    return contains(named, "//files.minecraftforge.net/maven") ? forge_repository : named;
}

class LibraryPlanner {
public:
    explicit LibraryPlanner(System system) : system_{system} {}

    void add(const Json& library) {
        if (!rules_allow(json_at(library, "rules"), system_)) return;
        // Only an explicit false leaves the library out; one without "clientreq" stays.
        if (as_bool(json_at(library, "clientreq")) == false) return;
        const auto name = MavenName::parse(text_at(library, "name"));
        add_to_classpath(library, name);
        add_natives(library, name);
    }

    Libraries finish() { return std::move(plan_); }

private:
    void add_to_classpath(const Json& library, const MavenName& name) {
        const auto& artifact = json_at(library, "downloads", "artifact");
        // An entry with "natives" and no artifact of its own has only native jars to offer.
        // Without "natives" it goes on, and its path comes from its name.
        if (!artifact.is_object() && library.contains("natives")) return;
        if (const auto file = add_file(library, name, artifact)) plan_.classpath.push_back(*file);
    }

    void add_natives(const Json& library, MavenName name) {
        // `name` is a copy, so the classifier set here stays out of the classpath entry. A value
        // of "natives-windows-${arch}" becomes "natives-windows-64"; a system that isn't listed
        // gives an empty one and ends here.
        name.classifier = replace_all(text_at(library, "natives", system_name(system_)), "${arch}", "64");
        if (name.classifier.empty()) return;
        const auto& artifact = json_at(library, "downloads", "classifiers", name.classifier);
        // Where "downloads" exists but lacks this classifier, there is no such jar. Without
        // "downloads" the address is built from the name.
        if (!artifact.is_object() && library.contains("downloads")) return;
        if (const auto file = add_file(library, name, artifact)) {
            plan_.natives.push_back({*file, as_texts(json_at(library, "extract", "exclude"))});
        }
    }

    /// Nothing for a later version of a file that is planned already: loaders refuse to see two.
    std::optional<fs::path> add_file(const Json& library, const MavenName& name, const Json& artifact) {
        // The identity has no version in it, so the first one listed wins: after version 2 of a
        // library, version 1 is dropped. The classifier is part of it, so a library's natives
        // don't clash with its main jar.
        if (!planned_.insert(name.identity()).second) return std::nullopt;
        const auto path = as_text(json_at(artifact, "path")).value_or(name.path());
        const auto file = descendant_path(folder_, path);

        auto item = described_download(artifact.is_object() ? artifact : library, file);
        // In an artifact "url" is the address of the file, but in the library itself it is that of
        // a repository, to which the path must be added. That never leaves it empty, so only a
        // described artifact can return early below.
        if (!artifact.is_object()) item.url = repository_url(repository_of(item.url), path);
        // A file without an address is made by the loader's installer.
        if (item.url.empty()) return file;
        // The repository that the address already points to is no use as a mirror. A file from
        // elsewhere gets both, the vendor's first.
        for (const auto repository : {vendor_repository, central_repository}) {
            if (!item.url.starts_with(repository)) item.mirrors.push_back(repository_url(repository, path));
        }
        plan_.downloads.push_back(std::move(item));
        return file;
    }

    System system_;
    fs::path folder_ = libraries_dir();
    std::set<std::string> planned_;
    Libraries plan_;
};

void unpack_native_jar(const NativeJar& jar, const fs::path& folder) {
    const ZipReader archive{jar.path};
    for (const auto& entry : archive.entries()) {
        const auto excludes = [&](const std::string& start) { return entry.name.starts_with(start); };
        if (entry.is_folder() || std::ranges::any_of(jar.excluded, excludes)) continue;
        const auto target = descendant_path(folder, entry.name);
        // Only sizes are compared: a file of another size is replaced, one of the same size is
        // kept unread.
        if (size_of_file(target) == entry.size) continue;
        // Extraction writes to the staged path, and an error there leaves before the commit.
        StagedFile staged{target};
        archive.extract(entry, staged.path());
        staged.commit(Flush::No);
    }
}

}  // namespace

Libraries plan_libraries(const Json& version, System system) {
    LibraryPlanner planner{system};
    for (const auto& library : list_at(version, "libraries")) planner.add(library);
    auto plan = planner.finish();

    if (const auto& client = json_at(version, "downloads", "client"); client.is_object()) {
        // The largest file starts first, so that it is not the one left to wait for.
        plan.downloads.insert(plan.downloads.begin(),
                              described_download(client, version_jar_path(client_jar_id(version))));
    }
    if (const auto& file = json_at(version, "logging", "client", "file"); file.is_object()) {
        plan.logging_configuration = child_path(assets_dir() / "log_configs", text_at(file, "id"));
        plan.downloads.push_back(described_download(file, *plan.logging_configuration));
    }
    return plan;
}

Libraries resolve_libraries(const Json& version, const ProgressTask& progress) {
    auto plan = plan_libraries(version, platform::current_system());
    download_all(plan.downloads, libraries_at_a_time, progress.id(),
                 tr("Stahuji knihovny", "Downloading libraries"), AfterFailure::GiveUp);
    return plan;
}

void unpack_natives(const std::vector<NativeJar>& natives, const fs::path& folder) {
    // Runs even when there are no natives, so the folder exists afterwards either way.
    fs::create_directories(folder);
    for (const auto& jar : natives) {
        with_context("extract " + file_name_of(jar.path), [&] { unpack_native_jar(jar, folder); });
    }
}

// Size and hash stay unset when unknown. An empty optional doesn't compare greater than 0, so a
// missing size is treated like a 0.
DownloadItem described_download(const Json& description, fs::path target) {
    DownloadItem item{text_at(description, "url"), std::move(target)};
    // Some loaders write 0 and "" for what they do not know.
    if (const auto size = as_unsigned(json_at(description, "size")); size > 0u) item.size = size;
    if (auto sha1 = text_at(description, "sha1"); !sha1.empty()) item.sha1 = std::move(sha1);
    return item;
}

}  // namespace qm::game
