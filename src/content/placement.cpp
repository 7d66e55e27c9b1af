#include "content/placement.h"

#include <algorithm>

#include "base/digest.h"
#include "base/files.h"
#include "core/language.h"
#include "core/staging.h"

namespace qm::content {
namespace {

/// The files, on or off, that the record has of a project in the folder of `kind`.
std::vector<fs::path> files_of_project(const InstanceId& instance, const TrackedFiles& record,
                                       ContentKind kind, const std::string& project) {
    std::vector<fs::path> paths;
    for (const auto& [key, tracked] : record) {
        const auto file = content_file_at(key);
        if (tracked.project_id != project || !file || file->kind != kind) continue;
        for (const bool enabled : {true, false}) {
            auto path = child_path(kind_dir(instance, kind), switched_name(file->name, enabled));
            if (is_file(path)) paths.push_back(std::move(path));
        }
    }
    return paths;
}

/// Names that differ only in case are one file on Windows.
bool is_same_file(const fs::path& a, const fs::path& b) {
    std::error_code missing;
    return fs::equivalent(a, b, missing);
}

}  // namespace

void place_content(const InstanceId& instance, const ContentFile& file, const RemoteFile& remote,
                   const Tracked& entry) {
    const auto earlier = files_of_project(instance, load_tracked(instance), file.kind, entry.project_id);
    const bool was_off = !earlier.empty() && std::ranges::all_of(earlier, is_switched_off, file_name_of);
    const auto target =
        child_path(kind_dir(instance, file.kind), was_off ? switched_name(file.name, false) : file.name);

    // Many projects keep one file name for all versions. Anybody else's file of that name is not ours to
    // replace.
    const DownloadItem download{.url = remote.url, .path = target, .sha1 = remote.sha1};
    const auto is_target = [&](const fs::path& path) { return is_same_file(path, target); };
    const bool is_outdated =
        std::ranges::any_of(earlier, is_target) && hex_digest_of_file(Hash::Sha1, target) != remote.sha1;
    const bool is_new_file = !is_downloaded(download);
    if (is_outdated || is_new_file) {
        remote.local_copy ? replace_with_copy(*remote.local_copy, target) : download_afresh(download);
    }

    change_tracked(instance, [&](TrackedFiles& record) {
        for (const auto& path : files_of_project(instance, record, file.kind, entry.project_id)) {
            if (is_target(path)) continue;
            remove_quietly(path);
            if (!path_exists(path)) continue;
            // Windows keeps a running game's mods from being deleted, and two versions of one would stop its
            // next start.
            if (is_new_file) remove_quietly(target);
            throw ErrorChain{tr("Soubor {} nejde nahradit — neběží hra?",
                                "Couldn't replace {} — is the game running?", file_name_of(path))};
        }
        std::erase_if(record, [&](const auto& other) { return other.second.project_id == entry.project_id; });
        record[tracked_key(file.kind, file.name)] = entry;
    });
}

}  // namespace qm::content
