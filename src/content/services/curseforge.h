#pragma once

#include "content/kinds.h"
#include "content/services/remote_file.h"

// CurseForge's API. The records read forgivingly: what a reply lacks is empty.
namespace qm::content {

/// Its `url` is empty when the author allows no download outside the web site.
struct CurseForgeFile : RemoteFile {
    std::string id;
    /// As the file's web page writes it: "null" when the service gave no whole number.
    std::string page_id;
    std::string display_name;
    /// Compared as text, never parsed.
    std::string date;
    /// 1 is a release, 2 a beta, 3 an alpha.
    std::uint64_t release_type = 1;
    std::vector<std::string> game_versions;
    std::vector<std::string> required_projects;

    static CurseForgeFile from_json(const Json& value);
};

/// The service does not know what was asked for.
struct NotOnCurseForge : ErrorChain {
    using ErrorChain::ErrorChain;
};

/// The reply to a path of the API with its query. Without a key, refuses before any request.
Json curseforge_get(const std::string& path);

/// The "data" of a project, or of the path `below` it.
Json fetch_curseforge_mod(const std::string& project, const std::string& below = "");

/// A numeric id as text; "0" for anything else.
std::string curseforge_id(const Json& id);
std::uint64_t curseforge_class(ContentKind kind);

/// The query keys that narrow a list to a game version, if there is one, and for mods to a loader.
std::string curseforge_filters(ContentKind kind, std::string_view game_version, std::string_view loader);

CurseForgeFile fetch_curseforge_file(const std::string& project, const std::string& file);

/// The first 50 files of a project that pass the filters, newest first.
std::vector<CurseForgeFile> fetch_curseforge_files(const std::string& project,
                                                   const std::string& filters = "");
/// Those that fit the instance; a modpack's all do.
std::vector<CurseForgeFile> newest_curseforge_files(const std::string& project, const Instance& instance,
                                                    ContentKind kind);

/// The newest file of the most stable channel.
std::optional<CurseForgeFile> pick_curseforge_file(const std::vector<CurseForgeFile>& files);

}  // namespace qm::content
