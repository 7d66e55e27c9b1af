#pragma once

#include "health/crash/analysis.h"
#include "health/game_files.h"

namespace qm::health {

/// The ids of actions, besides those that switch a mod off.
namespace repair_id {
inline const std::string install_prefix = "install:";
inline const std::string fix_conflicts = "fix-conflicts";
inline const std::string repair_crash = "repair-crash";
}  // namespace repair_id

struct RepairAction {
    std::string id;
    /// "duplicate", "missing", "conflict" or "crash".
    std::string group;
    std::string title;
    std::string detail;
    /// "error" or "warn".
    std::string severity = "error";
    bool checked = true;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("group", self.group);
        field("title", self.title);
        field("detail", self.detail);
        field("severity", self.severity);
        field("checked", self.checked);
    }
};

struct RepairPlan {
    std::vector<RepairAction> actions;
    std::optional<CrashReport> crash;
    bool undo_available = false;
    /// Only Fabric and Quilt instances are checked; the others get no actions.
    bool supported = false;

    static void fields(auto& self, auto&& field) {
        field("actions", self.actions);
        field("crash", self.crash);
        field("undoAvailable", self.undo_available);
        field("supported", self.supported);
    }
};

/// Only reads.
RepairPlan plan_repairs(const InstanceId& instance);

}  // namespace qm::health
