#pragma once

#include "content/profiles.h"
#include "content/services/remote_file.h"
#include "content/tracked.h"

namespace qm::content {

/// Puts a project's file in the place of its earlier ones, and records it. These go only once the new file is
/// there and checked, and if they are switched off by then, so is the new one. When the project had files at
/// the start and has none left by then, nothing lands and this throws a `Refusal`. When one of them cannot be
/// deleted, the new file is taken back and this throws. A mod's new name takes the old one's place in the
/// instance's mod profiles in the same change, and then in what the name follower keeps. Answers the file's
/// name as it lies.
ContentFile place_content(const InstanceId& instance, const ContentFile& file, const RemoteFile& remote,
                          const Tracked& entry);

/// Takes back the folders that a write made for an instance that is gone by then: `folder` and those above it
/// that are empty, up to the instances' folder. Nothing with content in it, nor a link, is touched.
void remove_empty_folders(fs::path folder);

/// What a folder above keeps of an instance's mods by their names. It is told after each replacement, holding
/// none of the locks that `place_content` takes, and must not throw.
using NameFollower = void (*)(const InstanceId& instance, const NewNames& names);

/// Set once, at start.
void follow_new_names(NameFollower follower);

/// For files that changed otherwise than through `place_content`: names them as it does, in the mod profiles
/// under the instance's lock and then in what the follower keeps. The caller holds neither lock. Never fails:
/// what cannot be renamed keeps its names, with a warning in the log.
void name_new_files(const InstanceId& instance, const NewNames& names);

}  // namespace qm::content
