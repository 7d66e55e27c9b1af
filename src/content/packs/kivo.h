#pragma once

#include "content/packs/new_pack.h"

namespace qm::content {

/// The instance that "kivopack.json" describes. Java arguments that could run other code are dropped.
Instance describe_kivo_pack(const Json& manifest, const std::string& default_name);

/// Finds the files on Modrinth by the version ids that the pack has for them.
Instance import_kivo_pack(const Json& manifest, const UnpackedPack& unpacked);

}  // namespace qm::content
