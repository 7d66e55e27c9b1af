#include "health/light_mode.h"

#include <algorithm>
#include <set>

#include "base/files.h"
#include "content/tracked.h"
#include "core/json_files.h"
#include "health/actions.h"
#include "health/compat/mods.h"

namespace qm::health {
namespace {

using content::ContentKind;
using content::TrackedFiles;
using Names = std::set<std::string>;
/// "light-mode.json": each file that light mode switched off, with its project if the launcher installed it.
using ParkedFiles = std::map<std::string, std::string>;

const Names heavy_ids{"distanthorizons", "lambdynlights", "continuity"};

bool needs(const ModMeta& mod, const ModMeta& other) {
    const auto is_declared = [&](const std::string& id) { return mod.depends.contains(id); };
    return is_declared(other.id) || std::ranges::any_of(other.provides, is_declared);
}

Names files_to_switch_off(std::vector<ModMeta> mods) {
    auto heavy =
        std::ranges::partition(mods, [](const auto& mod) { return !heavy_ids.contains(mod.id); }).begin();
    // A heavy mod that has to stay joins the staying ones, and so gets its own turn.
    for (auto staying = mods.begin(); staying != heavy; ++staying) {
        heavy = std::partition(heavy, mods.end(), [&](const auto& mod) { return needs(*staying, mod); });
    }
    Names files;
    for (; heavy != mods.end(); ++heavy) files.insert(heavy->file);
    return files;
}

/// An update gives the file another name, under which its project finds it again.
std::string current_name(const TrackedFiles& tracked, const std::string& name, const std::string& project) {
    if (project.empty() || tracked.contains(content::tracked_key(ContentKind::Mod, name))) return name;
    for (const auto& [key, entry] : tracked) {
        const auto file = content::content_file_at(key);
        if (entry.project_id == project && file && file->kind == ContentKind::Mod) return file->name;
    }
    return name;
}

ParkedFiles record_of(const Names& names, const TrackedFiles& tracked) {
    ParkedFiles record;
    for (const auto& name : names) {
        const auto entry = tracked.find(content::tracked_key(ContentKind::Mod, name));
        record[name] = entry == tracked.end() ? "" : entry->second.project_id;
    }
    return record;
}

/// Those of the recorded files that are still switched off.
std::vector<ModMeta> parked_mods(const fs::path& folder, const ParkedFiles& recorded,
                                 const TrackedFiles& tracked) {
    Names names;
    for (const auto& [name, project] : recorded) names.insert(current_name(tracked, name, project));

    std::vector<ModMeta> mods;
    for (const auto& name : names) {
        if (!is_plain_name(name)) continue;
        const auto file = child_path(folder, name);
        if (path_exists(file) || !is_file(disabled_twin(file))) continue;
        mods.push_back(read_mod_metadata(disabled_twin(file)).value_or(ModMeta{}));
        mods.back().file = name;
    }
    return mods;
}

}  // namespace

void apply_light_mode(const Instance& instance) {
    const auto record_file = instances::game_dir(instance.id) / ".quelmar" / "light-mode.json";
    if (!instance.light_mode && !path_exists(record_file)) return;

    const auto folder = mods_dir(instance.id);
    const auto tracked = content::load_tracked(instance.id);
    const Store<ParkedFiles> record{record_file};
    const auto recorded = record.load();
    const auto parked = parked_mods(folder, recorded, tracked);

    Names wanted_off;
    if (instance.light_mode && instance.loads_fabric_mods()) {
        auto mods = read_mods(instance.id);
        // Switching one of these off would overwrite a file of the player's.
        std::erase_if(mods, [&](const auto& mod) {
            return heavy_ids.contains(mod.id) && path_exists(disabled_twin(folder / to_path(mod.file)));
        });
        mods.insert(mods.end(), parked.begin(), parked.end());
        wanted_off = files_to_switch_off(std::move(mods));
    }

    // On before the record forgets them, off only once it knows them: no interruption strands a mod.
    for (const auto& mod : parked) {
        const auto file = folder / to_path(mod.file);
        if (!wanted_off.contains(mod.file)) fs::rename(disabled_twin(file), file);
    }
    if (wanted_off.empty()) {
        remove_quietly(record_file);
    } else if (const auto wanted = record_of(wanted_off, tracked); wanted != recorded) {
        record.save(wanted);
    }
    for (const auto& name : wanted_off) {
        if (const auto file = folder / to_path(name); path_exists(file))
            fs::rename(file, disabled_twin(file));
    }
}

}  // namespace qm::health
