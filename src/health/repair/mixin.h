#pragma once

#include "health/compat/fixer.h"

namespace qm::health {

bool shows_mixin_failure(std::string_view log);

/// For each mod that the log shows failing to patch another mod's class, moves that other mod to the version
/// that was current when the failing one came out. Then runs `fix_mod_compat`, and reports progress like it.
FixResult repair_mixin_crash(const InstanceId& instance, const std::string& log);

}  // namespace qm::health
