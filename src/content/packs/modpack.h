#pragma once

#include "content/kinds.h"
#include "core/net/download.h"

namespace qm::content {

/// Downloads a modpack from Modrinth or CurseForge and imports it as a new instance. Without a version, the
/// newest release. The handle steers the pack's files, not the download of its archive.
Instance install_modpack_version(const std::string& source, const std::string& project,
                                 const std::optional<std::string>& version, DownloadHandle* handle = nullptr);

/// Tells the pages to read the list of instances again.
void emit_instances_changed();

}  // namespace qm::content
