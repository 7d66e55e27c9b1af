/*
 * Creates the parent folder, then writes to a staged path; an exception before the commit leaves
 * the destination untouched.
 */
#include "instances/archives.h"

#include "base/files.h"
#include "core/staging.h"

namespace qm::instances {

void zip_directory(const std::vector<ArchiveItem>& items, const fs::path& destination) {
    make_parent_folder(destination);
    StagedFile staged{destination};
    write_zip_archive(items, staged.path());
    staged.commit();
}

}  // namespace qm::instances
