/*
 * Decides by a list of rules whether something applies: each rule that matches the system, the
 * architecture and the features overrides the verdict of those before it.
 */
#include "game/rules.h"

#include <algorithm>

namespace qm::game {
namespace {

bool applies(const Json& rule, System system, const Features& features) {
    const auto name = as_text(json_at(rule, "os", "name"));
    if (name && *name != system_name(system)) return false;
    const auto arch = as_text(json_at(rule, "os", "arch"));
    if (arch && arch != "x86_64" && arch != "amd64" && arch != "x64") return false;
    // A feature that is wanted as false has to be off.
    return std::ranges::all_of(as_object(json_at(rule, "features")), [&](const auto& wanted) {
        return as_bool(wanted.second).value_or(false) == features.contains(wanted.first);
    });
}

}  // namespace

bool rules_allow(const Json& rules, System system, const Features& features) {
    if (!rules.is_array()) return true;
    // An empty list, or one without a matching rule, refuses, whereas a missing list allows.
    bool allowed = false;
    for (const auto& rule : rules) {
        if (applies(rule, system, features)) allowed = text_at(rule, "action") == "allow";
    }
    return allowed;
}

}  // namespace qm::game
