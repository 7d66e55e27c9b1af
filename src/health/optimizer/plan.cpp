/*
 * Works out which changes the optimizer offers for an instance, without carrying any out.
 * `plan_optimization` gathers the hardware figures and the mod candidates, and
 * `plan_optimization_for` turns them into a plan. Each `propose_` function looks at one area and
 * appends its changes, or nothing if there is no need. The id of a change is all that
 * `apply_optimization` receives, so it must hold whatever that step needs, such as a file name or
 * an amount.
 */
#include "health/optimizer/plan.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "core/hardware.h"
#include "core/language.h"
#include "core/settings.h"
#include "game/game_options.h"
#include "health/actions.h"
#include "health/optimizer/backup.h"
#include "health/optimizer/duplicates.h"
#include "health/optimizer/sodium.h"
#include "health/optimizer/video.h"

namespace qm::health {
namespace {

using Changes = std::vector<OptimizeChange>;

Tier tier_of(Computer computer) {
    // The weaker of the two figures decides: 16 threads with 8192 MiB is Low, and 8 threads with
    // 32768 MiB is Mid.
    if (computer.threads <= 4 || computer.ram_mb <= 8192) return Tier::Low;
    if (computer.threads <= 8 || computer.ram_mb <= 16384) return Tier::Mid;
    return Tier::High;
}

void propose_mods(Changes& changes, const ModCandidates& candidates) {
    if (candidates.slugs.empty()) return;
    // One change stands for all candidates. Its id names no slugs, so applying it fetches the
    // candidates again.
    changes.push_back({change_id::mods, "mods",
                       tr_count(static_cast<long long>(candidates.slugs.size()),
                                {"Doinstalovat {} výkonový mod", "Doinstalovat {} výkonové mody",
                                 "Doinstalovat {} výkonových modů"},
                                {"Install {} performance mod", "Install {} performance mods"}),
                       join(candidates.titles, ", ")});
}

void propose_disabling_optifine(Changes& changes, const Texts& jars, const ModCandidates& candidates) {
    const auto is_sodium = [](const std::string& jar) {
        return to_lower(jar).starts_with("sodium-fabric") || to_lower(jar).starts_with("sodium-neoforge");
    };
    // Sodium counts if it is installed or among the candidates, since accepting the plan would
    // then bring it in. With neither, OptiFine has nothing to clash with and is left alone.
    if (!std::ranges::count(candidates.slugs, "sodium") && std::ranges::none_of(jars, is_sodium)) return;
    for (const auto& jar : jars) {
        if (!to_lower(jar).starts_with("optifine") && !to_lower(jar).starts_with("optifabric")) continue;
        changes.push_back(
            {disable_prefix + jar, "conflicts", tr("Vypnout {}", "Turn off {}", jar),
             tr("OptiFine se Sodiem padá nebo zpomaluje; Sodium dělá totéž lépe.",
                "OptiFine crashes or slows down next to Sodium, which does the same job better.")});
    }
}

void propose_disabling_duplicates(Changes& changes, const InstanceId& instance) {
    for (const auto& copy : find_older_duplicates(instance)) {
        // Each copy gets its own change, identified by file name, because the copies share a mod
        // id.
        changes.push_back(
            {disable_prefix + copy.file, "duplicates",
             tr("Vypnout starší verzi modu", "Turn off an older mod version"),
             tr("Je nainstalováno víc verzí „{}“ ({}); necháme jen nejnovější, ať se mody nehádají.",
                "Several versions of \"{}\" are installed ({}); keep only the newest so mods don't clash.",
                copy.id, copy.file)});
    }
}

void propose_video_settings(Changes& changes, const fs::path& game_folder, Tier tier) {
    const auto options = read_game_options(game::options_file(game_folder));
    std::ranges::move(plan_video_changes(options, tier), std::back_inserter(changes));
}

void propose_sodium_tuning(Changes& changes, const fs::path& game_folder, Tier tier) {
    // A High tier computer keeps its Sodium settings, whatever they are.
    if (tier == Tier::High || !sodium_needs_tuning(game::sodium_options_file(game_folder))) return;
    changes.push_back({change_id::sodium, "sodium",
                       tr("Nastavení Sodia pro tvůj procesor", "Sodium settings for your CPU"),
                       tr("Méně vláken na stavbu chunků a bez pokročilých staging bufferů: při načítání "
                          "světa nebere procesor hře.",
                          "Fewer chunk builder threads and no advanced staging buffers, so loading the world "
                          "doesn't take the CPU from the game.")});
}

std::string in_gigabytes(std::uint64_t megabytes) {
    const double amount = static_cast<double>(megabytes) / 1024;
    // An amount within 0.05 of a whole number is shown without decimals: 4096 and 4140 both give
    // "4 GB", while 2560 gets one decimal.
    return fmt_decimal(amount, std::abs(amount - std::round(amount)) < 0.05 ? 0 : 1) + " GB";
}

// All amounts are in MiB. `total` is the computer's memory and `current` what the game may use
// now.
void propose_memory(Changes& changes, std::uint64_t current, std::uint64_t total, std::size_t mod_count) {
    const std::uint32_t for_mods = mod_count <= 60 ? 2048 : mod_count <= 120 ? 3072 : 4096;
    const auto cap = total * 6 / 10;
    // The cap is applied last, so it wins over the needs of the mods. With 4096 in total and 150
    // mods, `for_mods` is 4096 but the cap is 2457, and so is the target.
    const auto target = std::min<std::uint64_t>(std::max(recommended_ram_mb(total), for_mods), cap);
    // Leaves the setting alone if it is within the cap and at most 512 below the target. For a
    // target and cap of 2457, 2048 stays, 1024 is raised and 3000 is lowered. A setting above the
    // target but within the cap also stays.
    if (current <= cap && current + 512 >= target) return;
    const auto reason =
        current > target
            ? tr("Víc paměti než hra potřebuje bere RAM systému a hra se pak seká.",
                 "More memory than the game needs takes RAM from the system and the game stutters.")
            : tr_count(static_cast<long long>(mod_count),
                       {"Na {} mod je to málo, hra by čistila paměť příliš často.",
                        "Na {} mody je to málo, hra by čistila paměť příliš často.",
                        "Na {} modů je to málo, hra by čistila paměť příliš často."},
                       {"Too little for {} mod; the game would collect garbage too often.",
                        "Too little for {} mods; the game would collect garbage too often."});
    // The id carries the exact number of MiB, which `set_memory` parses. The rounded gigabytes are
    // only for reading.
    changes.push_back({change_id::ram_prefix + std::to_string(target), "memory",
                       tr("Paměť pro hru", "Memory for the game"), reason, in_gigabytes(current),
                       in_gigabytes(target)});
}

std::string describe(Computer computer) {
    return fmt::format("{}, {} GB RAM",
                       tr_count(computer.threads, {"{} vlákno CPU", "{} vlákna CPU", "{} vláken CPU"},
                                {"{} CPU thread", "{} CPU threads"}),
                       (computer.ram_mb + 512) / 1024);
}

}  // namespace

OptimizePlan plan_optimization(const InstanceId& id) {
    const auto instance = instances::load_instance(id);
    return plan_optimization_for(instance, {processor_threads(), total_ram_mb()},
                                 fetch_mod_candidates(instance));
}

// Takes the hardware and the candidates as arguments and does not measure or fetch them itself, so
// a plan can be made for any given values.
OptimizePlan plan_optimization_for(const Instance& instance, Computer computer,
                                   const ModCandidates& candidates) {
    OptimizePlan plan{.tier = tier_of(computer),
                      .hardware = describe(computer),
                      .undo_available = OptimizeBackup::exists(instance.id)};
    const auto game_folder = instances::game_dir(instance.id);
    const auto jars = list_jar_names(mods_dir(instance.id));
    // The order of these calls is the order of the changes in the plan.
    propose_mods(plan.changes, candidates);
    propose_disabling_optifine(plan.changes, jars, candidates);
    propose_disabling_duplicates(plan.changes, instance.id);
    propose_video_settings(plan.changes, game_folder, plan.tier);
    propose_sodium_tuning(plan.changes, game_folder, plan.tier);
    // Without a setting of its own, the instance is judged by the general one. The candidates are
    // counted as if installed, so the memory suits the pack after the run: 50 jars and 15
    // candidates make 65, which asks for 3072 and not 2048.
    propose_memory(plan.changes, instance.ram_mb.value_or(current_settings().ram_mb), computer.ram_mb,
                   jars.size() + candidates.slugs.size());
    return plan;
}

}  // namespace qm::health
