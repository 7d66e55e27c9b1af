#pragma once

#include <set>
#include <string>

#include "base/json.h"
#include "platform/system.h"

namespace qm::game {

/// The names of the launch features that are on, such as "has_custom_resolution".
using Features = std::set<std::string, std::less<>>;

/// Whether a library or an argument with these `rules` applies on a 64-bit x86 `system`.
bool rules_allow(const Json& rules, System system, const Features& features = {});

}  // namespace qm::game
