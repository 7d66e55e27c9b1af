#pragma once

#include "base/paths.h"

// What the system's file manager would do to a file, done without showing it.
namespace qm::platform {

/// To the Recycle Bin or the desktop's trash. Throws the system's reason and then leaves the file alone.
void move_to_recycle_bin(const fs::path& file);

/// For a name with a leading dot, which is not enough to hide it on Windows. A failure is ignored.
void mark_hidden(const fs::path& path);

}  // namespace qm::platform
