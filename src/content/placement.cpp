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

auto is_same_as(const fs::path& file) {
    return [&file](const fs::path& other) { return is_same_file(other, file); };
}

/// Whether a project's files lie there switched off. A project without one is switched on when it arrives.
bool are_switched_off(const std::vector<fs::path>& files) {
    return !files.empty() && std::ranges::all_of(files, is_switched_off, file_name_of);
}

/// A replacement must not bring back what the player removed while it was under way.
[[noreturn]] void throw_removed(const std::vector<fs::path>& earlier) {
    throw Refusal{tr("Soubor {} mezitím z instance zmizel, a tak se jeho nová verze nepřidala",
                     "{} was removed from the instance in the meantime, so its new version wasn't added",
                     base_name(file_name_of(earlier.front())))};
}

/// What is to take the target's place: `arrived`, the file fetched or else the right one that lay where the
/// new file was expected to go, and which a switch may since have moved to the target. Nothing where the
/// target is to stay as it is.
fs::path source_of(const fs::path& target, const std::vector<fs::path>& present, const fs::path& arrived) {
    // Anybody else's file of that name is taken as it is, as when it was there from the start.
    const bool is_ours = std::ranges::any_of(present, is_same_as(target));
    if (is_same_file(arrived, target) || (!is_ours && is_downloaded({.path = target}))) return {};
    if (is_file(arrived)) return arrived;
    // A switch moved it to the target.
    if (is_file(target)) return {};
    throw_removed({arrived});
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

void remove_empty_folders(fs::path folder) {
    const auto top = instances::instances_dir();
    std::error_code has_content;
    for (; is_below(folder, top); folder = folder.parent_path()) {
        if (!fs::is_directory(fs::symlink_status(folder, has_content)) || !fs::remove(folder, has_content))
            return;
    }
}

void follow_new_names(NameFollower follower) {
    name_follower = follower;
}

void name_new_files(const InstanceId& instance, const NewNames& names) {
    if (names.empty()) return;
    try {
        const std::lock_guard instance_held{instances::instance_lock(instance)};
        rename_in_instance(instance, names);
    } catch (const std::exception& error) {
        logger.warn("{}: the mod profiles keep the mods' other names: {}", instance.text(),
                    error_text(error));
    }
    if (name_follower) name_follower(instance, names);
}

ContentFile place_content(const InstanceId& instance, const ContentFile& file, const RemoteFile& remote,
                          const Tracked& entry) {
    const auto folder = kind_dir(instance, file.kind);
    const auto earlier = files_of_project(instance, load_tracked(instance), file.kind, entry.project_id);
    // Where the new file will most likely lie. The player may switch or remove the project's files while it
    // downloads, so where it does lie is settled only under the locks.
    const auto expected = child_path(folder, switched_name(file.name, !are_switched_off(earlier)));

    // Many projects keep one file name for all versions. Anybody else's file of that name is not ours to
    // replace.
    const bool is_outdated = std::ranges::any_of(earlier, is_same_as(expected)) &&
                             hex_digest_of_file(Hash::Sha1, expected) != remote.sha1;
    const bool is_needed = is_outdated || !is_downloaded({.path = expected});
    StagedFile fetched{expected};
    if (is_needed) fetch(remote, fetched.path());

    const auto record_it = [&] {
        change_tracked(instance, [&](TrackedFiles& record) {
            std::erase_if(record,
                          [&](const auto& other) { return other.second.project_id == entry.project_id; });
            record[tracked_key(file.kind, file.name)] = entry;
        });
    };
    NewNames new_names;
    ContentFile placed{file.kind, file.name};
    {
        // The instance's lock before the record's, as everywhere else: its mod profiles change with the
        // files.
        const std::lock_guard instance_held{instances::instance_lock(instance)};
        const std::lock_guard record_held{store_lock(tracked_path(instance))};
        // Deleted while the file came: a file put there would bring the folder back.
        if (!is_file(instances::instance_file(instance))) {
            remove_quietly(fetched.path());
            remove_empty_folders(folder);
            instances::refuse_missing_instance(instance.text());
        }
        const auto present = files_of_project(instance, load_tracked(instance), file.kind, entry.project_id);
        if (!earlier.empty() && present.empty()) throw_removed(earlier);
        const auto target = child_path(folder, switched_name(file.name, !are_switched_off(present)));
        placed.name = file_name_of(target);

        const auto source = source_of(target, present, is_needed ? fetched.path() : expected);
        std::vector<Replacement> replacements;
        for (const auto& path : present) {
            if (!is_same_file(path, target) && !is_same_file(path, source)) replacements.push_back({path});
        }
        if (replacements.empty()) {
            if (!source.empty()) fs::rename(source, target);
            record_it();
            return placed;
        }
        new_names = new_names_of(file, replacements);
        if (!source.empty()) replacements.push_back({target, source});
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
