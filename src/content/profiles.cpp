#include "content/profiles.h"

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
        if (!record.mod_profiles.contains(name))
            throw ErrorChain{tr("Profil {} neexistuje", "Profile {} doesn't exist", name)};
        std::set<std::string> wanted;
        for (const auto& file : record.mod_profiles[name]) wanted.insert(base_name(file));
        for (const auto& mod : installed_mods(instance)) {
            const bool enabled = wanted.contains(base_name(mod.file));
            if (enabled != mod.enabled) set_content_enabled(instance, mod.kind, mod.file, enabled);
        }
        record.mod_profile = name;
    });
}

void delete_mod_profile(const InstanceId& instance, const std::string& name) {
    instances::change_instance(instance, [&](Instance& record) {
        record.mod_profiles.erase(name);
        if (record.mod_profile == name) record.mod_profile.clear();
    });
}

}  // namespace qm::content
