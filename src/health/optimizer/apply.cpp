/*
 * Carries out the chosen changes of an optimizer plan on one instance, and undoes them. A run
 * takes the instance's lock, makes an `OptimizeBackup`, and only then touches mods, option files
 * and memory, in that order. The backup is told of mod changes as they happen, while `result`
 * collects the ids to report.
 */
#include "health/optimizer/apply.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "core/hardware.h"
#include "core/staging.h"
#include "game/game_options.h"
#include "health/actions.h"
#include "health/backup_shelf.h"
#include "health/optimizer/backup.h"
#include "health/optimizer/performance_mods.h"
#include "health/optimizer/sodium.h"
#include "health/optimizer/video.h"

namespace qm::health {
namespace {

void install_mods(OptimizeResult& result, const Instance& instance, OptimizeBackup& backup) {
    // What was installed is the difference between two listings of the folder: with "a.jar" before
    // and "a.jar", "b.jar" after, the backup notes "b.jar". An undo deletes what is noted, so jars
    // that were there before must stay out of it.
    const auto before = list_jar_names(mods_dir(instance.id));
    auto report = content::install_mod_slugs(instance.id, fetch_mod_candidates(instance).slugs);
    auto added = list_jar_names(mods_dir(instance.id));
    std::erase_if(added, [&](const auto& name) { return std::ranges::count(before, name) > 0; });
    backup.note_installed(std::move(added));

    result.applied.push_back(change_id::mods);
    result.installed = std::move(report.installed);
    result.unavailable = std::move(report.skipped);
}

void set_options(OptimizeResult& result, const fs::path& file, const Texts& assignments) {
    if (assignments.empty() || !is_file(file)) return;
    auto text = read_file(file);
    // Its lines cannot be told apart, and a guess could cost the player every setting.
    if (!is_utf8(text)) return;
    for (const auto& assignment : assignments) {
        // Only the first "=" splits, so "a=b=c" sets "a" to "b=c". Text without one is passed
        // over.
        const auto sign = assignment.find('=');
        const auto key = assignment.substr(0, sign);
        if (sign != std::string::npos && replace_option(text, key, assignment.substr(sign + 1))) {
            result.applied.push_back(change_id::option_prefix + key);
        }
    }
    replace_file(file, text);
}

void set_memory(OptimizeResult& result, const InstanceId& instance, const Texts& amounts) {
    // The first amount that parses wins: "x", "4096", "8192" stores 4096.
    for (const auto& amount : amounts) {
        const auto megabytes = parse_number<std::uint32_t>(without_prefix(amount, "+"));
        if (!megabytes) continue;
        instances::change_instance(instance, [&](Instance& stored) { stored.ram_mb = megabytes; });
        result.applied.emplace_back("ram");
        return;
    }
}

}  // namespace

OptimizeResult apply_optimization(const InstanceId& id, const Texts& ids) {
    const auto lock = lock_undoable_changes(id);
    const auto instance = instances::load_instance(id);
    const auto game_folder = instances::game_dir(id);
    // Must come before the first change, as it copies the files and the memory setting as they
    // stand.
    OptimizeBackup backup{instance};

    OptimizeResult result;
    if (is_chosen(ids, change_id::mods)) install_mods(result, instance, backup);
    for (const auto& mod : chosen_to_disable(id, ids)) {
        backup.disable(mod);
        result.applied.push_back(disable_prefix + file_name_of(mod));
    }
    set_options(result, game::options_file(game_folder), chosen_with(ids, change_id::option_prefix));
    const auto sodium_file = game::sodium_options_file(game_folder);
    // `tune_sodium` comes last in the condition because it does the work: it must not run unless
    // the change was chosen and the file exists.
    if (is_chosen(ids, change_id::sodium) && is_file(sodium_file) &&
        tune_sodium(sodium_file, processor_threads())) {
        result.applied.push_back(change_id::sodium);
    }
    set_memory(result, id, chosen_with(ids, change_id::ram_prefix));
    return result;
}

void undo_optimization(const InstanceId& instance) {
    const auto lock = lock_undoable_changes(instance);
    OptimizeBackup::restore_newest(instance);
}

}  // namespace qm::health
