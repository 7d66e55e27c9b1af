/*
 * Repairs version conflicts between Fabric mods by swapping one mod at a time for another version
 * from Modrinth. Each round of `fix_mod_compat` scans the mods afresh, takes the first conflict
 * not yet given up, lets `resolve` choose a replacement and installs it. It ends when no such
 * conflict is left or the attempts are spent, and answers with the swaps made and the conflicts
 * that remain.
 */
#include "health/compat/fixer.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "core/events.h"
#include "core/language.h"
#include "health/compat/lookups.h"

namespace qm::health {
namespace {

constexpr int most_attempts = 6;
constexpr std::size_t most_candidates = 12;

// `installed` keeps the old metadata, so that the report can still name the old version after the
// install.
struct Replacement {
    ModMeta installed;
    std::string project;
    ModrinthVersion version;
    std::string new_version;
};

/// The first other version of `mod` that `fits`, preferring those that were out when `companion` came out.
std::optional<Replacement> find_replacement(const Instance& instance, const ModMeta& mod,
                                            const ModMeta* companion,
                                            const std::function<bool(const ModMeta&)>& fits) {
    const auto entry = tracked_modrinth_entry(instance.id, mod);
    if (!entry) return std::nullopt;
    auto versions = instance_project_versions(entry->project_id, instance);
    if (companion && !versions.empty()) {
        if (const auto date = installed_version_date(instance.id, *companion))
            order_by_reference_date(versions, *date);
    }
    // A candidate whose metadata can't be had still uses up one of the twelve places.
    for (const auto& version : versions | std::views::take(most_candidates)) {
        const auto candidate = cached_version_meta(version);
        if (candidate && candidate->version != mod.version && fits(*candidate)) {
            return Replacement{mod, entry->project_id, version, candidate->version};
        }
    }
    return std::nullopt;
}

/// The mod that complains gives way first: its target may be a library that many others rely on.
std::optional<Replacement> resolve(const Instance& instance, const ModMap& mods, const Conflict& conflict) {
    const auto& declarer = mods.at(conflict.declarer);
    const auto& target = mods.at(conflict.target);
    const auto get_along = [&](const ModMeta& declaring, const ModMeta& declared) {
        // Looks just at this kind and target; a conflict that the new version has with other mods
        // shows up in the next scan.
        return !rules_out(declaring, conflict.kind, conflict.target, declared.version);
    };
    const auto fits_target = [&](const ModMeta& candidate) { return get_along(candidate, target); };
    const auto fits_declarer = [&](const ModMeta& candidate) { return get_along(declarer, candidate); };
    // If A breaks B "<2.0" and B is 1.5, another A that tolerates B 1.5 is sought first, and then
    // a B that the installed A tolerates.
    if (auto replacement = find_replacement(instance, declarer, &target, fits_target)) return replacement;
    return find_replacement(instance, target, nullptr, fits_declarer);
}

}  // namespace

FixResult fix_mod_compat(const InstanceId& id) {
    const auto instance = instances::load_instance(id);
    FixResult result;
    if (!instance.loads_fabric_mods()) return result;

    // Pairs that could not be solved. Without them the same first conflict would be picked in each
    // round and use up the attempts.
    std::set<std::pair<std::string, std::string>> given_up;
    for (int attempts = 0;; ++attempts) {
        const auto mods = scan_mods(id);
        result.remaining = find_conflicts(mods);
        const auto conflict = std::ranges::find_if(result.remaining, [&](const Conflict& candidate) {
            return !given_up.contains({candidate.declarer, candidate.target});
        });
        // Comes after the scan, so that `remaining` is up to date even after the sixth attempt.
        if (conflict == result.remaining.end() || attempts == most_attempts) return result;

        emit_progress(instance.id, tr("Opravuji kompatibilitu modů", "Fixing mod compatibility"), 0, 1);
        const auto change = resolve(instance, mods, *conflict);
        if (change && install_pinned_version(instance, change->project, change->version)) {
            result.fixed.push_back(fmt::format("{}: {} → {}", change->installed.id, change->installed.version,
                                               change->new_version));
        } else {
            given_up.emplace(conflict->declarer, conflict->target);
        }
    }
}

}  // namespace qm::health
