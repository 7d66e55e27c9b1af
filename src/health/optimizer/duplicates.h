#pragma once

#include "health/compat/mods.h"

namespace qm::health {

/// The copies of mods other than the one that the game says it loaded. Where its log does not tell, none.
std::vector<ModMeta> find_older_duplicates(const InstanceId& instance);

}  // namespace qm::health
