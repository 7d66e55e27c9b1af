/*
 * Keeps named sets of switched-on mods in an instance's record and brings the installed mods in
 * line with one of them. Saving, applying and deleting each go through
 * `instances::change_instance`, while `rename_in_profiles` edits an `Instance` that the caller
 * already holds. Files are compared by `base_name`, so an entry matches its mod whether that is on
 * or off at the moment.
 */
#include "content/profiles.h"

#include <algorithm>
#include <set>

#include "content/installed.h"
#include "core/language.h"

namespace qm::content {
namespace {

std::vector<ContentEntry> installed_mods(const InstanceId& instance) {
    auto entries = list_installed_content(instance);
    std::erase_if(entries, [](const ContentEntry& entry) { return entry.kind != ContentKind::Mod; });
    return entries;
}

/// The old entry's suffix stays. A new file that the profile names already is not named twice.
std::vector<std::string> renamed(const std::vector<std::string>& files, const NewNames& names) {
    // Starts with all the names listed, so a new name that is already there fails the insert below
    // and its old entry is dropped. With a-1.jar and a-2.jar listed and a-1.jar becoming a-2.jar,
    // only a-2.jar is left.
    std::set<std::string> named;
    for (const auto& file : files) named.insert(base_name(file));
    std::vector<std::string> result;
    for (const auto& file : files) {
        const auto base = base_name(file);
        const auto new_name = std::ranges::find(names, base, &NewName::before);
        if (new_name == names.end()) {
            result.push_back(file);
        } else if (named.insert(new_name->after).second) {
            result.push_back(new_name->after + file.substr(base.size()));
        }
    }
    return result;
}

}  // namespace

void save_mod_profile(const InstanceId& instance, const std::string& name) {
    std::vector<std::string> files;
    for (const auto& mod : installed_mods(instance)) {
        if (mod.enabled) files.push_back(mod.file);
    }
    instances::change_instance(instance, [&](Instance& record) {
        record.mod_profiles[name] = files;
        record.mod_profile = name;
    });
}

void apply_mod_profile(const InstanceId& instance, const std::string& name) {
    instances::change_instance(instance, [&](Instance& record) {
        // Must come before the lookup by `[]`, which would create an empty profile for an unknown
        // name and so switch every mod off.
        if (!record.mod_profiles.contains(name))
            throw ErrorChain{tr("Profil {} neexistuje", "Profile {} doesn't exist", name)};
        std::set<std::string> wanted;
        for (const auto& file : record.mod_profiles[name]) wanted.insert(base_name(file));
        for (const auto& mod : installed_mods(instance)) {
            const bool enabled = wanted.contains(base_name(mod.file));
            // Mods already in the wanted state are not touched. A profile's file that is no longer
            // installed is passed over.
            if (enabled != mod.enabled) set_content_enabled(instance, mod.kind, mod.file, enabled);
        }
        record.mod_profile = name;
    });
}

void delete_mod_profile(const InstanceId& instance, const std::string& name) {
    instances::change_instance(instance, [&](Instance& record) {
        record.mod_profiles.erase(name);
        // Otherwise the record would go on naming a profile that is gone.
        if (record.mod_profile == name) record.mod_profile.clear();
    });
}

bool rename_in_profiles(Instance& instance, const NewNames& names) {
    bool changed = false;
    for (auto& [name, files] : instance.mod_profiles) {
        auto new_files = renamed(files, names);
        if (new_files == files) continue;
        files = std::move(new_files);
        changed = true;
    }
    return changed;
}

}  // namespace qm::content
