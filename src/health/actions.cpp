/*
 * Reads the ids that the player chose: tests for a single one, or strips a prefix and turns the
 * rests into mod files.
 */
#include "health/actions.h"

#include <algorithm>

#include "base/files.h"

namespace qm::health {

bool is_chosen(const Texts& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

Texts chosen_with(const Texts& ids, std::string_view prefix) {
    Texts rests;
    for (const auto& id : ids) {
        if (!id.starts_with(prefix)) continue;
        if (auto rest = id.substr(prefix.size()); !is_chosen(rests, rest)) rests.push_back(std::move(rest));
    }
    return rests;
}

std::vector<fs::path> chosen_to_disable(const InstanceId& instance, const Texts& ids) {
    std::vector<fs::path> files;
    for (const auto& name : chosen_with(ids, disable_prefix)) {
        // Checked before the join, so that a rest with folders in it cannot lead out of the mods
        // folder.
        if (!is_plain_name(name)) continue;
        // A mod that has been deleted since the plan was made is dropped.
        if (auto file = child_path(mods_dir(instance), name); is_file(file)) files.push_back(std::move(file));
    }
    return files;
}

// Only builds the path; the renaming is left to the caller.
fs::path disabled_twin(const fs::path& mod) {
    return with_suffix(mod, ".disabled");
}

}  // namespace qm::health
