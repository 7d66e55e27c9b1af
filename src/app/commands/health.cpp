#include <optional>

#include "app/commands/areas.h"
#include "base/text.h"
#include "core/instance_work.h"
#include "game/game_log.h"
#include "game/running_games.h"
#include "health/optimizer/apply.h"
#include "health/optimizer/plan.h"
#include "health/repair/apply.h"
#include "health/repair/mixin.h"
#include "health/repair/plan.h"

namespace qm::app {
namespace {

using namespace health;

/// Whether a command ends the instance's progress task, however its work turns out.
enum class Progress { Untouched, Ends };

/// What a command holds while it works on the instance.
struct Holds {
    /// A change that a game of the instance must not meet: the game holds its mods open, and writes its
    /// options when it ends, over what the command put there.
    std::optional<game::FileChange> change;
    /// Work that a delete and a data move must not meet.
    std::optional<Phrase> work;
};

/// `work` on the instance that the first argument names.
template <Progress progress = Progress::Untouched, class Result, class... Rest>
auto on_instance(Result (*work)(const InstanceId&, Rest...), Holds holds = {}) {
    return [work, holds](const std::string& instance, Rest... rest) -> Result {
        const InstanceId id{instance};
        // The claim first: a refusal must not end the progress that a starting game shows under the same id.
        std::optional<game::ClosedGameClaim> claim;
        if (holds.change) claim.emplace(instance, *holds.change);
        std::optional<InstanceWork> running;
        if (holds.work) running.emplace(instance, *holds.work);
        std::optional<ProgressTask> task;
        if constexpr (progress == Progress::Ends) task.emplace(instance);
        return work(id, rest...);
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
    table.task("fix_compat", {"instance"},
               on_instance<Progress::Ends>(fix_mod_compat, {.work = repair_work}));

    table.task("repair_crash", {"instance"},
               on_instance<Progress::Ends>(repair_crash, {.work = repair_work}));
    table.task("repair_plan", {"instance"}, on_instance(plan_repairs));
    table.task("repair_apply", {"instance", "ids"},
               on_instance<Progress::Ends>(apply_repairs, {.work = repair_work}));
    table.task("repair_undo", {"instance"}, on_instance(undo_repairs, {.work = repair_work}));

    table.task("optimize_instance", {"instance"},
               on_instance(install_performance_mods, {.work = optimizer_work}));
    table.task("optimize_plan", {"instance"}, on_instance(plan_optimization));
    table.task("optimize_apply", {"instance", "ids"},
               on_instance<Progress::Ends>(apply_optimization, {optimizing, optimizer_work}));
    table.task("optimize_undo", {"instance"},
               on_instance(undo_optimization, {.change = undoing_optimization}));
}

}  // namespace qm::app
