/*
 * Repairs crashes in which one mod fails to patch a class of another. The log gives pairs of a
 * failing mod and a class, the class leads to the archive that holds it, and that archive's mod is
 * moved to a version from the failing mod's time. The general compatibility fix follows, and its
 * result is returned with the version changes in front.
 */
#include "health/repair/mixin.h"

#include <re2/re2.h>

#include <algorithm>
#include <set>

#include "base/text.h"
#include "base/zip_reader.h"
#include "content/or_empty.h"
#include "core/language.h"
#include "health/compat/lookups.h"

namespace qm::health {
namespace {

/// The id of the failing mod, and the archive entry of the class that it wanted to patch.
using MixinFailure = std::pair<std::string, std::string>;

// Each match moves `log` forward, which is this function's own view, so the caller's text is
// unaffected. The dot in the pattern does not cross a line break, so mod and class must stand on
// the same line.
std::vector<MixinFailure> find_failures(re2::StringPiece log) {
    static const RE2 pattern{R"(Mixin apply for mod ([a-z0-9_\-]+) failed .*? -> ([A-Za-z0-9_.$]+))"};
    std::vector<MixinFailure> failures;
    for (std::string mod, target; RE2::FindAndConsume(&log, pattern, &mod, &target);) {
        // A target "a.b.Outer$Inner" becomes "a/b/Outer.class": a nested class is looked up by its
        // outer class, and archive entries use slashes.
        const MixinFailure failure{mod, replace_all(target.substr(0, target.find('$')), ".", "/") + ".class"};
        if (std::ranges::count(failures, failure) == 0) failures.push_back(failure);
    }
    return failures;
}

// The first archive with the entry wins. Nothing is returned when no archive in the mods folder
// holds the class.
std::optional<ModMeta> owner_of(const InstanceId& instance, const std::string& class_entry) {
    for (const auto& file : entries_of(mods_dir(instance))) {
        if (content::or_empty([&] { return ZipReader{file}.find(class_entry); }))
            return read_mod_metadata(file);
    }
    return std::nullopt;
}

/// Answers what was changed, if anything.
std::optional<std::string> match_versions(const Instance& instance, const std::string& failing_id,
                                          const std::string& owner_id) {
    const auto mods = scan_mods(instance.id);
    if (!mods.contains(failing_id) || !mods.contains(owner_id)) return std::nullopt;
    const auto& failing = mods.at(failing_id);
    const auto& owner = mods.at(owner_id);
    const auto entry = tracked_modrinth_entry(instance.id, owner);
    // A date is looked up only when there is an entry, so the one check of `date` below also
    // covers the uses of `entry`.
    const auto date = entry ? installed_version_date(instance.id, failing) : std::nullopt;
    if (!date) return std::nullopt;

    auto versions = instance_project_versions(entry->project_id, instance);
    order_by_reference_date(versions, *date);
    // Even the first version in the order may be newer than the date, or be the one already
    // installed; neither is worth an install. The test for an empty list must come first.
    if (versions.empty() || !was_out_by(versions[0], *date) || versions[0].id == entry->version_id)
        return std::nullopt;
    if (!install_pinned_version(instance, entry->project_id, versions[0])) return std::nullopt;

    // `owner` still refers to the scan from before the install and gives the old version, so a new
    // scan is needed for the new one.
    return tr("{}: {} → {} (sladěno s {} {})", "{}: {} → {} (matched to {} {})", owner.id, owner.version,
              scan_mods(instance.id)[owner_id].version, failing.id, failing.version);
}

}  // namespace

// Looser than the pattern in `find_failures`: a log can pass here and still yield no pair, and
// then the repair comes down to `fix_mod_compat`.
bool shows_mixin_failure(std::string_view log) {
    return contains(log, "Mixin apply for mod");
}

FixResult repair_mixin_crash(const InstanceId& id, const std::string& log) {
    const auto instance = instances::load_instance(id);
    Texts matched;
    std::set<std::pair<std::string, std::string>> handled;
    for (const auto& [failing, class_entry] : find_failures(log)) {
        const auto owner = owner_of(id, class_entry);
        // One mod can fail on several classes of the same owner, so each pair is matched once. The
        // pair is recorded last, after the owner is known to exist and to be another mod.
        if (!owner || owner->id == failing || !handled.emplace(failing, owner->id).second) continue;
        if (auto change = match_versions(instance, failing, owner->id)) matched.push_back(std::move(*change));
    }
    // Runs even when no version was matched, and after the matching, so that it sees the versions
    // just installed.
    auto result = fix_mod_compat(id);
    result.fixed.insert(result.fixed.begin(), matched.begin(), matched.end());
    return result;
}

}  // namespace qm::health
