#pragma once

#include "content/tracked.h"

// A shared pack describes an instance briefly enough for a share code, and is an export's "quelmar.json":
//
//     {"c": [[0 for Modrinth or 1 for CurseForge, project, version, kind], ...], "l": loader,
//      "lv": loader version, "n": name, "r": recording mode, "v": game version}
namespace qm::content {

constexpr auto shared_pack_file = "quelmar.json";

/// Names only the content that the launcher installed and that is there switched on: what is off or gone
/// would arrive on.
Json share_manifest(const Instance& instance);
/// Of the entries that `tracked_in_use` gave.
Json share_manifest(const Instance& instance, const TrackedFiles& in_use);

/// Makes a new instance, with the files in `overrides` (of an export's archive) on top. Content that cannot
/// be installed fails nothing: the player is told of it.
Instance install_shared_pack(const Json& shared, const fs::path& overrides = {});

}  // namespace qm::content
