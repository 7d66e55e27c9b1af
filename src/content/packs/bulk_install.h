#pragma once

#include "content/packs/new_pack.h"

namespace qm::content {

/// Installs Modrinth items that name their version, with a few requests for all of them and their downloads
/// side by side. Answers what is left to install one by one: the items that got no file, then the required
/// projects that the instance still lacks.
std::vector<InstallItem> install_pack_files(const NewPack& pack, const std::vector<InstallItem>& items);

}  // namespace qm::content
