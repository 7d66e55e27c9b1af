/*
 * Carries out the repairs that the player chose and can take them back. Under one lock it backs up
 * the mods, switches off the chosen ones, installs missing libraries, and then runs the conflict
 * and crash repairs. Each step adds its lines to one shared list, and a last scan finds the
 * conflicts that remain. Undo takes the same lock and restores the backup.
 */
#include "health/repair/apply.h"

#include "base/text.h"
#include "content/install.h"
#include "content/installed.h"
#include "core/language.h"
#include "health/actions.h"
#include "health/backup_shelf.h"
#include "health/repair/backup.h"
#include "health/repair/mixin.h"
#include "health/repair/plan.h"

namespace qm::health {
namespace {

void disable_mods(Texts& fixed, const std::vector<fs::path>& mods) {
    for (const auto& mod : mods) {
        // The backup holds archives only, and nothing may be changed beyond recall.
        if (mod.extension() != ".jar") continue;
        // The line is added only after the rename, so a rename that throws is not reported as
        // done.
        fs::rename(mod, disabled_twin(mod));
        fixed.push_back(tr("Vypnuto: {}", "Disabled: {}", file_name_of(mod)));
    }
}

void install_libraries(Texts& fixed, const InstanceId& instance, const Texts& slugs) {
    if (slugs.empty()) return;
    emit_progress(instance.text(), tr("Stahuji chybějící mody", "Downloading missing mods"), 0, 1);
    const auto report = content::install_mod_slugs(instance, slugs);
    // Installing leaves a switched-off mod off, and that may be just why it was missing.
    for (const auto& [kind, file] : report.placed) {
        if (kind == content::ContentKind::Mod && content::is_switched_off(file))
            content::set_content_enabled(instance, kind, file, true);
    }
    for (const auto& title : report.installed)
        fixed.push_back(tr("Nainstalováno: {}", "Installed: {}", title));
}

}  // namespace

FixResult apply_repairs(const InstanceId& instance, const Texts& ids) {
    const auto lock = lock_undoable_changes(instance);
    // Must come before the first change: if the backup throws, the mods are still as they were.
    back_up_mods(instances::load_instance(instance).id);

    Texts fixed;
    // Takes over only the lines of what was fixed. The conflicts that a step found are dropped, as
    // later steps may change them.
    const auto report = [&](const FixResult& step) {
        fixed.insert(fixed.end(), step.fixed.begin(), step.fixed.end());
    };
    disable_mods(fixed, chosen_to_disable(instance, ids));
    install_libraries(fixed, instance, chosen_with(ids, repair_id::install_prefix));
    if (is_chosen(ids, repair_id::fix_conflicts)) report(fix_mod_compat(instance));
    if (is_chosen(ids, repair_id::repair_crash)) {
        // This repair ends with `fix_mod_compat` as well, so with both ids chosen it runs a second
        // time, now on the matched versions.
        report(repair_mixin_crash(instance, join(latest_log_tail(instance), "\n")));
    }
    // Scans again, because the steps above have changed the folder.
    return {fixed, find_conflicts(scan_mods(instance))};
}

std::vector<std::string> undo_repairs(const InstanceId& instance) {
    const auto lock = lock_undoable_changes(instance);
    return restore_mods(instance);
}

}  // namespace qm::health
