#pragma once

#include "content/packs/new_pack.h"

namespace qm::content {

/// The instance that the index of a Modrinth pack describes.
Instance describe_mrpack(const Json& index, const std::string& default_name);

Instance install_mrpack(const Json& index, const UnpackedPack& unpacked);

}  // namespace qm::content
