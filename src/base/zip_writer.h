#pragma once

#include <string>
#include <vector>

#include "base/paths.h"

namespace qm {

/// A file under the entry name `name`, or a folder whose files are named `name`, "/" and their path in it.
struct ArchiveItem {
    fs::path path;
    std::string name;
};

/// Streams the items into a new zip archive with one entry per file, all dated 1980-01-01. What does not
/// exist and the game's "session.lock" are left out; a file or folder that cannot be read fails the archive.
void write_zip_archive(const std::vector<ArchiveItem>& items, const fs::path& archive);

}  // namespace qm
