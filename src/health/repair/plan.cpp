/*
 * Looks over an instance and proposes repairs without making them. The list of mods yields older
 * duplicates and missing libraries, a scan yields version conflicts, and the end of the latest log
 * yields a mixin repair. Each finding becomes an action whose id tells the repair step what to do,
 * so the ids must match what that step looks for. A crash is analyzed separately and does not
 * depend on the instance being supported.
 */
#include "health/repair/plan.h"

#include <algorithm>
#include <set>

#include "base/text.h"
#include "core/language.h"
#include "health/actions.h"
#include "health/compat/versions.h"
#include "health/repair/backup.h"
#include "health/repair/mixin.h"

namespace qm::health {
namespace {

using Actions = std::vector<RepairAction>;

/// The ids that are there without a file of their own.
const std::set<std::string> built_in_ids{"java",         "minecraft",     "mixinextras",       "fabricloader",
                                         "quilt_loader", "fabric-loader", "quilted_fabric_api"};

/// The libraries whose Modrinth slug is not their id.
const std::map<std::string, std::string> library_slugs{
    {"fabric", "fabric-api"},
    {"fabric_api", "fabric-api"},
    {"owo", "owo-lib"},
    {"cloth_config", "cloth-config"},
    {"cloth-config2", "cloth-config"},
    {"architectury", "architectury-api"},
    {"fabric_language_kotlin", "fabric-language-kotlin"},
    {"yet_another_config_lib_v3", "yacl"},
};

// With copies 1.1, 1.0 and 1.2 the sort puts 1.2 last; it is kept, and the other two get an action
// each. Between equal versions the sort keeps the order, so the one listed last stays.
void propose_disabling_older_copies(Actions& actions, const std::vector<ModMeta>& mods) {
    for (auto& [id, copies] : duplicated_mods(mods)) {
        std::ranges::stable_sort(copies, compare_versions, &ModMeta::version);
        // Copied before `pop_back`, which destroys the element that it comes from.
        const auto kept = copies.back().version;
        copies.pop_back();
        for (const auto& copy : copies) {
            // The file is part of the id, since the copies share a mod id and could not be told
            // apart by it.
            actions.push_back(
                {disable_prefix + copy.file, "duplicate",
                 tr("Vypnout starší {} {}", "Disable older {} {}", id, copy.version),
                 tr("{} je tam dvakrát; nechávám {} a vypínám tuhle starší verzi.",
                    "{} is installed twice; keeping {} and disabling this older copy.", id, kept)});
        }
    }
}

// Looks only at whether a needed id is present at all; the version ranges play no part here.
void propose_missing_libraries(Actions& actions, const std::vector<ModMeta>& mods) {
    auto covered = built_in_ids;
    // All mods are gathered before the first dependency is checked, so the order of the list does
    // not matter. An id that a mod provides counts like its own.
    for (const auto& mod : mods) {
        covered.insert(mod.id);
        covered.insert(mod.provides.begin(), mod.provides.end());
    }
    for (const auto& mod : mods) {
        for (const auto& [needed, ranges] : mod.depends) {
            // The insert both tests and marks: when two mods need "cloth_config", the first gives
            // the action "install:cloth-config" and is named in it, and the second finds the id
            // already covered.
            if (!covered.insert(needed).second) continue;
            // An id without an entry in the table is taken as the slug itself.
            const auto slug = library_slugs.contains(needed) ? library_slugs.at(needed) : needed;
            actions.push_back({repair_id::install_prefix + slug, "missing",
                               tr("Doinstalovat {}", "Install {}", needed),
                               tr("Potřebuje ho {} – stáhnu ho z Modrinthu pro tvou verzi.",
                                  "{} needs it – I'll grab it from Modrinth for your version.", mod.id)});
        }
    }
}

void propose_fixing_conflicts(Actions& actions, const std::vector<Conflict>& conflicts) {
    if (conflicts.empty()) return;
    Texts lines;
    for (const auto& conflict : conflicts) lines.push_back(conflict.text);
    // One action stands for all conflicts, with a line for each in the detail. It is a warning,
    // unlike the other actions, which keep the default "error".
    actions.push_back({repair_id::fix_conflicts, "conflict",
                       tr("Vyřešit konflikty verzí ({})", "Resolve version conflicts ({})", conflicts.size()),
                       join(lines, "\n"), "warn"});
}

void propose_mixin_repair(Actions& actions, std::string_view log) {
    if (!shows_mixin_failure(log)) return;
    actions.push_back({repair_id::repair_crash, "crash",
                       tr("Opravit konflikt z posledního pádu", "Fix the conflict from the last crash"),
                       tr("Log ukazuje selhání mixinu; sladím verze modů, které se perou.",
                          "The log shows a mixin failure; I'll match the versions of the mods that clash.")});
}

}  // namespace

RepairPlan plan_repairs(const InstanceId& instance) {
    RepairPlan plan;
    plan.supported = instances::load_instance(instance).loads_fabric_mods();
    plan.undo_available = has_repair_backup(instance);

    const auto game_folder = instances::game_dir(instance);
    const auto tail = latest_log_tail(instance);
    const auto log = join(tail, "\n");
    // Any one of these signs starts the analysis: a crash report in the game folder, a mixin
    // failure, or Java's message for an uncaught exception on the main thread. Without them
    // `crash` stays empty.
    if (has_crash_reports(game_folder) || shows_mixin_failure(log) ||
        contains(log, "Exception in thread \"main\"")) {
        plan.crash = analyze_crash_files(tail, game_folder);
    }

    if (plan.supported) {
        // This list can hold several copies of one mod, which the search for duplicates needs;
        // `scan_mods` is keyed by mod id.
        const auto mods = read_mods(instance);
        // The order matches that in which `apply_repairs` works: disable, install, resolve
        // conflicts, repair the crash.
        propose_disabling_older_copies(plan.actions, mods);
        propose_missing_libraries(plan.actions, mods);
        propose_fixing_conflicts(plan.actions, find_conflicts(scan_mods(instance)));
        propose_mixin_repair(plan.actions, log);
    }
    return plan;
}

}  // namespace qm::health
