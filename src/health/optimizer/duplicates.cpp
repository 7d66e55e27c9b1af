#include "health/optimizer/duplicates.h"

#include <algorithm>

#include "base/text.h"
#include "health/compat/versions.h"

namespace qm::health {
namespace {

/// The loader lists what it loads as a tree of lines such as "   |-- sodium 0.5.8".
std::optional<std::string> loaded_version_in_log(const Texts& log, const std::string& id) {
    bool listing = false;
    for (const auto& line : log) {
        if (!listing) {
            listing = contains(line, "Loading ") && contains(line, " mods:");
            continue;
        }
        const auto start = line.find_first_not_of(" \t|-");
        const auto words = split_words(std::string_view{line}.substr(std::min(start, line.size())));
        if (words.size() >= 2 && words[0] == id) return words[1];
    }
    return std::nullopt;
}

}  // namespace

std::vector<ModMeta> find_older_duplicates(const InstanceId& instance) {
    auto mods = read_mods(instance);
    std::erase_if(mods, [](const ModMeta& mod) { return mod.version == unknown_version; });
    const auto duplicated = duplicated_mods(mods);
    if (duplicated.empty()) return {};

    const auto log = split_lines(latest_log(instance));
    std::vector<ModMeta> older;
    for (const auto& [id, copies] : duplicated) {
        const auto loaded = loaded_version_in_log(log, id);
        if (!loaded) continue;
        const auto was_loaded = [&](const ModMeta& copy) {
            return without_build(copy.version) == without_build(*loaded);
        };
        if (std::ranges::any_of(copies, was_loaded))
            std::ranges::remove_copy_if(copies, std::back_inserter(older), was_loaded);
    }
    return older;
}

}  // namespace qm::health
