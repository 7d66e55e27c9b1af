#pragma once

#include "content/kinds.h"
#include "core/net/download.h"

namespace qm::content {

/// Makes a new instance of our own export, or of a Modrinth, Kivo or CurseForge pack. With a handle,
/// downloads count into it and obey it instead of reporting progress. An instance that was begun stays after
/// a failure.
Instance import_pack_archive(const fs::path& archive, DownloadHandle* handle = nullptr);

}  // namespace qm::content
