#include "app/modes/health.h"

#include "app/debug_form.h"
#include "base/console.h"
#include "health/optimizer/apply.h"
#include "health/optimizer/plan.h"
#include "health/repair/mixin.h"

namespace qm::app {
namespace {

using namespace health;

std::string long_debug_form(const std::vector<Conflict>& conflicts) {
    if (conflicts.empty()) return "[]";
    std::string text = "[\n";
    for (const auto& conflict : conflicts) {
        text += "    Conflict {\n";
        Conflict::fields(conflict, [&](std::string_view name, const auto& value) {
            text += fmt::format("        {}: {},\n", name, debug_form(text_at(to_json(value))));
        });
        text += "    },\n";
    }
    return text + "]";
}

}  // namespace

void run_compat(const ModeArguments& arguments) {
    const auto instance = arguments.at_or(0);
    const auto mods = is_plain_name(instance) ? scan_mods(instance) : ModMap{};
    print_line("before: " + long_debug_form(find_conflicts(mods)));

    const auto log = try_read_text(to_path(arguments.at_or(1)));
    const auto result = log ? repair_mixin_crash(instance, *log) : fix_mod_compat(instance);
    print_line("fixed: " + debug_form(result.fixed));
    print_line("remaining: " + long_debug_form(result.remaining));
}

void run_optimize_plan(const ModeArguments& arguments) {
    print_line(pretty_json(to_json<OrderedJson>(plan_optimization(arguments.at_or(0)))));
}

void run_optimize_apply(const ModeArguments& arguments) {
    const InstanceId instance = arguments.at_or(0);
    const auto plan = plan_optimization(instance);
    Texts ids;
    for (const auto& change : plan.changes) ids.push_back(change.id);
    print_line(pretty_json(to_json<OrderedJson>(apply_optimization(instance, ids))));
}

void run_optimize_undo(const ModeArguments& arguments) {
    undo_optimization(arguments.at_or(0));
    print_line("undone");
}

}  // namespace qm::app
