#pragma once

#include "content/services/remote_file.h"
#include "content/tracked.h"

// Modrinth's API. The records read forgivingly: what a reply lacks is empty.
namespace qm::content {

struct ModrinthFile : RemoteFile {
    bool primary = false;
};

/// Names a project, or only one of its versions.
struct ModrinthDependency {
    std::string project_id;
    std::string version_id;
};

struct ModrinthVersion {
    std::string id;
    std::string project_id;
    std::string name;
    std::string version_number;
    /// "release", "beta" or "alpha".
    std::string version_type;
    /// Compared as text, never parsed.
    std::string date_published;
    std::vector<std::string> game_versions;
    std::vector<std::string> loaders;
    std::vector<ModrinthFile> files;
    std::vector<ModrinthDependency> required;

    static ModrinthVersion from_json(const Json& value);

    bool is_release() const { return version_type == "release"; }
    /// The primary file, else the first; null when there is none.
    const ModrinthFile* main_file() const;
    /// Like `main_file`, but having none is an error.
    const ModrinthFile& expect_file() const;
};

struct ModrinthProject {
    std::string id;
    std::string slug;
    std::string title;
    std::string icon_url;

    static ModrinthProject from_json(const Json& value);
};

using ModrinthVersions = std::map<std::string, ModrinthVersion>;
using ModrinthProjects = std::map<std::string, ModrinthProject>;

/// The address of a path of the API, such as "/search".
std::string modrinth_address(std::string_view path);

/// The loader names under which Modrinth lists the mods that run on `loader`.
std::vector<std::string> modrinth_loaders(std::string_view loader);

ModrinthVersion fetch_modrinth_version(const std::string& id);
/// `project` is an id or a slug, here and below.
ModrinthProject fetch_modrinth_project(const std::string& project);

/// In the service's order. An empty list is no filter.
std::vector<ModrinthVersion> fetch_modrinth_versions_of(const std::string& project,
                                                        const std::vector<std::string>& game_versions = {},
                                                        const std::vector<std::string>& loaders = {});

/// The versions that fit the instance: its game version unless they are a modpack's, and for a mod its
/// loader.
std::vector<ModrinthVersion> modrinth_project_versions(const std::string& project, const Instance& instance,
                                                       ContentKind kind);

/// The newest release, else the newest of the rest.
std::optional<ModrinthVersion> pick_modrinth_version(const std::vector<ModrinthVersion>& versions);

/// What a lookup of many ids does about a request that fails.
enum class OnFailure { Throw, LeaveOut };

// These ask for many at a time and answer by id.
ModrinthVersions fetch_modrinth_versions(const std::vector<std::string>& ids, OnFailure on_failure,
                                         std::size_t per_request = 100);
/// A failed request only leaves its projects out.
ModrinthProjects fetch_modrinth_projects(const std::vector<std::string>& projects);
ModrinthProjects fetch_modrinth_projects_of(const ModrinthVersions& versions);

// These answer by the SHA-1 of a file.
ModrinthVersions modrinth_versions_of_files(const std::vector<std::string>& hashes);
/// The newest version that fits the instance, of each file's project.
ModrinthVersions modrinth_updates_of_files(const std::vector<std::string>& hashes, const Instance& instance,
                                           ContentKind kind);

/// The record's entry for a version's file. A project that is not among `projects` is titled by the file.
Tracked tracked_from_modrinth(const ContentFile& file, const ModrinthVersion& version,
                              const ModrinthProjects& projects);

}  // namespace qm::content
