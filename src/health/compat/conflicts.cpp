/*
 * Compares what installed mods declare about others, as "breaks" or "depends", with the versions
 * that are there. `find_conflicts` walks the map and asks `rules_out` about each declared target
 * that is installed, and `describe` words the result for the player.
 */
#include "health/compat/conflicts.h"

#include "base/text.h"
#include "core/language.h"
#include "health/compat/versions.h"

namespace qm::health {
namespace {

const Declarations& declarations(const ModMeta& mod, ConflictKind kind) {
    return kind == ConflictKind::Breaks ? mod.breaks : mod.depends;
}

std::string describe(const ModMeta& mod, ConflictKind kind, const std::string& target,
                     const std::string& found) {
    if (kind == ConflictKind::Breaks) {
        return tr("{} {} nejde s {} {}", "{} {} doesn't work with {} {}", mod.id, mod.version, target, found);
    }
    // `at` relies on the target being declared in `depends`; `rules_out` has found it there before
    // this is called.
    return tr("{} {} potřebuje {} {}, je tam {}", "{} {} needs {} {}, found {}", mod.id, mod.version, target,
              join(mod.depends.at(target), " / "), found);
}

}  // namespace

bool rules_out(const ModMeta& declarer, ConflictKind kind, const std::string& target,
               std::string_view version) {
    const auto& declared = declarations(declarer, kind);
    const auto ranges = declared.find(target);
    if (ranges == declared.end()) return false;
    // A match is bad for "breaks" and good for "depends": version 1.5 against "<2.0" is ruled out
    // by the first and accepted by the second.
    return version_matches(version, ranges->second) == (kind == ConflictKind::Breaks);
}

std::vector<Conflict> find_conflicts(const ModMap& mods) {
    std::vector<Conflict> conflicts;
    for (const auto& [key, mod] : mods) {
        // A mod can also stand in the map under an alias; skipping those entries keeps its
        // conflicts from being reported twice.
        if (key != mod.id) continue;
        for (const auto kind : {ConflictKind::Breaks, ConflictKind::Depends}) {
            for (const auto& [target, ranges] : declarations(mod, kind)) {
                const auto other = mods.find(target);
                if (other == mods.end() || !rules_out(mod, kind, target, other->second.version)) continue;
                conflicts.push_back(
                    {mod.id, target, kind, describe(mod, kind, target, other->second.version)});
            }
        }
    }
    return conflicts;
}

}  // namespace qm::health
