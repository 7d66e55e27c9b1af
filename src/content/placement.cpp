#include "content/placement.h"

#include <algorithm>

#include "base/digest.h"
#include "base/files.h"
#include "core/exchange.h"
#include "core/json_files.h"
#include "core/language.h"
#include "core/logger.h"
#include "instances/instance.h"

namespace qm::content {
namespace {

constexpr Logger logger{"quelmar_client_lib::content"};

NameFollower name_follower = nullptr;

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

void fetch(const RemoteFile& remote, const fs::path& path) {
    if (remote.local_copy) {
        replace_with_copy(*remote.local_copy, path);
    } else {
        download_afresh({.url = remote.url, .path = path, .sha1 = remote.sha1});
    }
}

/// The earlier mods that the new file replaces under another name.
NewNames new_names_of(const ContentFile& file, const std::vector<Replacement>& earlier) {
    NewNames names;
    if (file.kind != ContentKind::Mod) return names;
    for (const auto& replaced : earlier) {
        auto before = base_name(file_name_of(replaced.target));
        if (before != file.name) names.push_back({std::move(before), file.name});
    }
    return names;
}

/// Under the instance's lock.
void rename_in_instance(const InstanceId& instance, const NewNames& names) {
    if (names.empty()) return;
    auto record = instances::load_instance(instance);
    if (rename_in_profiles(record, names)) instances::save_instance(record);
}

}  // namespace

void follow_new_names(NameFollower follower) {
    name_follower = follower;
}

void name_new_files(const InstanceId& instance, const NewNames& names) {
    if (names.empty()) return;
    try {
        const std::lock_guard instance_held{store_lock(instances::instance_file(instance))};
        rename_in_instance(instance, names);
    } catch (const std::exception& error) {
        logger.warn("{}: the mod profiles keep the mods' other names: {}", instance.text(),
                    error_text(error));
    }
    if (name_follower) name_follower(instance, names);
}

ContentFile place_content(const InstanceId& instance, const ContentFile& file, const RemoteFile& remote,
                          const Tracked& entry) {
    const auto earlier = files_of_project(instance, load_tracked(instance), file.kind, entry.project_id);
    const bool was_off = !earlier.empty() && std::ranges::all_of(earlier, is_switched_off, file_name_of);
    const auto target =
        child_path(kind_dir(instance, file.kind), was_off ? switched_name(file.name, false) : file.name);
    const ContentFile placed{file.kind, file_name_of(target)};

    // Many projects keep one file name for all versions. Anybody else's file of that name is not ours to
    // replace.
    const auto is_target = [&](const fs::path& path) { return is_same_file(path, target); };
    const bool is_outdated =
        std::ranges::any_of(earlier, is_target) && hex_digest_of_file(Hash::Sha1, target) != remote.sha1;
    const bool is_needed = is_outdated || !is_downloaded({.path = target});
    StagedFile fetched{target};
    if (is_needed) fetch(remote, fetched.path());

    const auto record_it = [&] {
        change_tracked(instance, [&](TrackedFiles& record) {
            std::erase_if(record,
                          [&](const auto& other) { return other.second.project_id == entry.project_id; });
            record[tracked_key(file.kind, file.name)] = entry;
        });
    };
    NewNames new_names;
    {
        // The instance's lock before the record's, as everywhere else: its mod profiles change with the
        // files.
        const std::lock_guard instance_held{store_lock(instances::instance_file(instance))};
        const std::lock_guard record_held{store_lock(tracked_path(instance))};
        // Deleted while the file came: a file put there would bring the folder back.
        if (!is_file(instances::instance_file(instance))) instances::refuse_missing_instance(instance.text());
        std::vector<Replacement> replacements;
        for (const auto& path :
             files_of_project(instance, load_tracked(instance), file.kind, entry.project_id)) {
            if (!is_target(path)) replacements.push_back({path});
        }
        if (replacements.empty()) {
            if (is_needed) fetched.commit(Flush::No);
            record_it();
            return placed;
        }
        new_names = new_names_of(file, replacements);
        if (is_needed) replacements.push_back({target, fetched.path()});
        try {
            // In one change, because the game does not start with two versions of a mod.
            exchange_with_record(replacements, tracked_path(instance), [&] {
                record_it();
                rename_in_instance(instance, new_names);
            });
        } catch (const fs::filesystem_error& error) {
            // Windows keeps a running game's mods from being moved.
            if (std::ranges::count(replacements, error.path1(), &Replacement::target) == 0) throw;
            throw ErrorChain{tr("Soubor {} nejde nahradit — neběží hra?",
                                "Couldn't replace {} — is the game running?", file_name_of(error.path1()))};
        }
    }
    if (!new_names.empty() && name_follower) name_follower(instance, new_names);
    return placed;
}

}  // namespace qm::content
