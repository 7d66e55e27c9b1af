#pragma once

#include "health/optimizer/change.h"
#include "health/optimizer/performance_mods.h"

namespace qm::health {

struct OptimizePlan {
    Tier tier = Tier::Low;
    std::string hardware;
    std::vector<OptimizeChange> changes;
    bool undo_available = false;

    static void fields(auto& self, auto&& field) {
        field("tier", self.tier);
        field("hardware", self.hardware);
        field("changes", self.changes);
        field("undoAvailable", self.undo_available);
    }
};

struct Computer {
    unsigned threads;
    std::uint64_t ram_mb;
};

/// What would make the instance run better on this computer. Only reads.
OptimizePlan plan_optimization(const InstanceId& instance);

/// The same for a given computer, with Modrinth already asked.
OptimizePlan plan_optimization_for(const Instance& instance, Computer computer,
                                   const ModCandidates& candidates);

}  // namespace qm::health
