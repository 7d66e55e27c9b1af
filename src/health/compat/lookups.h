#pragma once

#include "content/services/modrinth.h"
#include "health/compat/mods.h"

// Finding and installing another Modrinth version of a mod. A failure only means that there is none.
namespace qm::health {

using content::ModrinthVersion;

/// Where the mod came from, if the launcher installed it from Modrinth.
std::optional<content::Tracked> tracked_modrinth_entry(const InstanceId& instance, const ModMeta& mod);

/// When the installed version of the mod came out.
std::optional<std::string> installed_version_date(const InstanceId& instance, const ModMeta& mod);

/// Those that fit the instance, newest first.
std::vector<ModrinthVersion> instance_project_versions(const std::string& project, const Instance& instance);

bool was_out_by(const ModrinthVersion& version, const std::string& date);

/// Moves those that were out by `date` to the front, releases before the rest. Both stay newest first.
void order_by_reference_date(std::vector<ModrinthVersion>& newest_first, const std::string& date);

/// The metadata of a version's file, which is fetched once for all instances.
std::optional<ModMeta> cached_version_meta(const ModrinthVersion& version);

/// Pinned, so that the next update does not bring the trouble back. After a failure the old file is still
/// there.
bool install_pinned_version(const Instance& instance, const std::string& project,
                            const ModrinthVersion& version);

}  // namespace qm::health
