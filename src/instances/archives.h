#pragma once

#include "base/zip_writer.h"

namespace qm::instances {

/// Packs the items as `write_zip_archive` does. The destination appears, or is replaced, only once the
/// archive is whole and on the disk; its folder is made if needed.
void zip_directory(const std::vector<ArchiveItem>& items, const fs::path& destination);

}  // namespace qm::instances
