#pragma once

#include "health/compat/conflicts.h"

namespace qm::health {

struct FixResult {
    /// A line for each change, in order.
    Texts fixed;
    std::vector<Conflict> remaining;

    static void fields(auto& self, auto&& field) {
        field("fixed", self.fixed);
        field("remaining", self.remaining);
    }
};

/// On Fabric and Quilt, replaces conflicting mods from Modrinth by versions that fit each other. Throws only
/// when the instance cannot be read. Reports progress under the instance's id; the caller ends that task.
FixResult fix_mod_compat(const InstanceId& instance);

}  // namespace qm::health
