#include "app/commands/areas.h"
#include "base/text.h"
#include "game/game_log.h"
#include "health/optimizer/apply.h"
#include "health/optimizer/plan.h"
#include "health/repair/apply.h"
#include "health/repair/mixin.h"
#include "health/repair/plan.h"

namespace qm::app {
namespace {

using namespace health;

/// `work`, ending the instance's progress task however it turns out.
template <class Result, class... Rest>
auto as_progress_task(Result (*work)(const InstanceId&, Rest...)) {
    return [work](const InstanceId& instance, Rest... rest) {
        const ProgressTask progress{instance.text()};
        return work(instance, rest...);
    };
}

CrashReport analyze_crash(const InstanceId& instance) {
    return analyze_crash_files(game::game_logs(instance.text()), instances::game_dir(instance));
}

std::vector<Conflict> check_compat(const InstanceId& instance) {
    return find_conflicts(scan_mods(instance));
}

FixResult repair_crash(const InstanceId& instance) {
    return repair_mixin_crash(instance,
                              join(game::game_logs(instance.text()), "\n") + "\n" + latest_log(instance));
}

}  // namespace

void add_health_commands(CommandTable& table) {
    table.task("analyze_crash", {"id"}, analyze_crash);
    table.task("check_compat", {"instance"}, check_compat);
    table.task("fix_compat", {"instance"}, as_progress_task(fix_mod_compat));

    table.task("repair_crash", {"instance"}, as_progress_task(repair_crash));
    table.task("repair_plan", {"instance"}, plan_repairs);
    table.task("repair_apply", {"instance", "ids"}, as_progress_task(apply_repairs));
    table.task("repair_undo", {"instance"}, undo_repairs);

    table.task("optimize_instance", {"instance"}, install_performance_mods);
    table.task("optimize_plan", {"instance"}, plan_optimization);
    table.task("optimize_apply", {"instance", "ids"}, as_progress_task(apply_optimization));
    table.task("optimize_undo", {"instance"}, undo_optimization);
}

}  // namespace qm::app
