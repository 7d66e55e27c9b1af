/*
 * Finds out where a mod came from and when its version was released, lists other Modrinth versions
 * that suit the instance, and installs a chosen one. Archives pass through one cache under the
 * data directory: reading a candidate's metadata and installing it both use cached_archive, so a
 * candidate with a SHA-1 that was inspected first is already there. Release dates are compared as
 * text, which relies on the service writing them in one format that sorts by time.
 */
#include "health/compat/lookups.h"

#include <algorithm>

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "content/install.h"
#include "content/or_empty.h"
#include "core/data_dir.h"
#include "core/logger.h"
#include "core/net/download.h"

namespace qm::health {
namespace {

constexpr Logger logger{"quelmar_client_lib::health"};

using content::ContentKind;
using content::or_empty;

/// The file's checked copy in the cache, fetched if need be.
fs::path cached_archive(const content::RemoteFile& file) {
    const auto cache = data_dir() / "cache" / "compat";
    const auto is_whole = [&](const fs::path& copy) {
        // Without a SHA-1 nothing proves the copy, so such a file is downloaded again on each
        // call.
        return file.sha1 && is_file(copy) &&
               equals_ignoring_case(hex_digest_of_file(Hash::Sha1, copy), *file.sha1);
    };
    auto path = child_path(cache, file.name);
    if (is_whole(path)) return path;
    // Some projects give every version the same file name; those must not push each other out.
    if (file.sha1 && size_of_file(path) > 0u) path = child_path(cache, *file.sha1 + ".jar");
    // The second name may already hold the right file from an earlier call, hence another check.
    // Of two versions that are both called "mod.jar", the first keeps that name and the second is
    // stored under its SHA-1.
    if (!is_whole(path)) download_afresh({.url = file.url, .path = path, .sha1 = file.sha1});
    return path;
}

}  // namespace

std::optional<content::Tracked> tracked_modrinth_entry(const InstanceId& instance, const ModMeta& mod) {
    const auto record = content::load_tracked(instance);
    const auto entry = record.find(content::tracked_key(ContentKind::Mod, mod.file));
    if (entry == record.end() || entry->second.source != content::modrinth_source) return std::nullopt;
    return entry->second;
}

std::optional<std::string> installed_version_date(const InstanceId& instance, const ModMeta& mod) {
    const auto entry = tracked_modrinth_entry(instance, mod);
    if (!entry) return std::nullopt;
    // A failed fetch leaves the date empty, which then counts as no date.
    auto date = or_empty([&] { return content::fetch_modrinth_version(entry->version_id); }).date_published;
    if (date.empty()) return std::nullopt;
    return date;
}

std::vector<ModrinthVersion> instance_project_versions(const std::string& project, const Instance& instance) {
    // Every loader other than "quilt" is looked up as "fabric". A failed request gives an empty
    // list.
    auto versions = or_empty([&] {
        return content::fetch_modrinth_versions_of(
            project, {instance.mc_version},
            content::modrinth_loaders(instance.loader == "quilt" ? "quilt" : "fabric"));
    });
    std::ranges::stable_sort(versions, std::greater{}, &ModrinthVersion::date_published);
    return versions;
}

// A version without a date never counts as out in time; one released exactly at `date` does.
bool was_out_by(const ModrinthVersion& version, const std::string& date) {
    return !version.date_published.empty() && version.date_published <= date;
}

void order_by_reference_date(std::vector<ModrinthVersion>& newest_first, const std::string& date) {
    // Take a beta of May, a release of April, a beta of March and a release of February, with a
    // date at the end of April. This pass moves May to the back, and the next one gives April,
    // February, March, May.
    const auto later = std::ranges::stable_partition(
        newest_first, [&](const auto& version) { return was_out_by(version, date); });
    std::ranges::stable_partition(newest_first.begin(), later.begin(), &ModrinthVersion::is_release);
}

// The record's `file` is the archive's name in the cache, not one from a mods folder.
std::optional<ModMeta> cached_version_meta(const ModrinthVersion& version) {
    return or_empty([&] { return read_mod_metadata(cached_archive(version.expect_file())); });
}

bool install_pinned_version(const Instance& instance, const std::string& project,
                            const ModrinthVersion& version) {
    try {
        content::install_content_items(instance.id, {.source = std::string{content::modrinth_source},
                                                     .project = project,
                                                     .version = version.id,
                                                     .fetched = cached_archive(version.expect_file())});
        // Goes by project, as the new version's file can have another name. Pins that are already
        // set stay.
        content::change_tracked(instance.id, [&](content::TrackedFiles& record) {
            for (auto& [key, entry] : record) entry.pinned |= entry.project_id == project;
        });
        return true;
    } catch (const std::exception& error) {
        // The caller tries another candidate or gives up on the conflict; neither is a fault, but the log
        // says why, e.g. that the mod was removed meanwhile.
        logger.info("{}: version {} of {} not installed: {}", instance.id, version.id, project, error.what());
        return false;
    }
}

}  // namespace qm::health
