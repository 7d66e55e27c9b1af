#pragma once

#include "content/packs/new_pack.h"

namespace qm::content {

/// The instance that the manifest of a CurseForge pack describes.
Instance describe_curseforge_pack(const Json& manifest, const std::string& default_name);

/// Installs the files one by one, and cannot be paused or canceled. Those that the pack marks as not required
/// are switched off, as its author ships them.
Instance import_curseforge_pack(const Json& manifest, const UnpackedPack& unpacked);

}  // namespace qm::content
