#include "health/light_mode.h"

#include <algorithm>
#include <set>

#include "base/files.h"
#include "core/json_files.h"
#include "health/actions.h"
#include "health/compat/mods.h"

namespace qm::health {
namespace {

using Names = std::set<std::string>;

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

/// Those of the recorded files that are still switched off.
std::vector<ModMeta> parked_mods(const fs::path& folder, const Texts& recorded) {
    std::vector<ModMeta> mods;
    for (const auto& name : recorded) {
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
    const auto folder = mods_dir(instance.id);
    const auto record_file = instances::game_dir(instance.id) / ".quelmar" / "light-mode.json";
    const Store<Texts> record{record_file};
    const auto recorded = record.load();
    const auto parked = parked_mods(folder, recorded);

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
    } else if (!std::ranges::equal(wanted_off, recorded)) {
        record.save({wanted_off.begin(), wanted_off.end()});
    }
    for (const auto& name : wanted_off) {
        if (const auto file = folder / to_path(name); path_exists(file))
            fs::rename(file, disabled_twin(file));
    }
}

}  // namespace qm::health
