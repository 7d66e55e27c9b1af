#pragma once

#include "base/paths.h"

namespace qm {

/// Removes a file or a whole folder as far as it can, and throws the first failure. A link goes without what
/// it leads to: on Windows `fs::remove_all` takes a junction for a folder, and would empty its target.
void remove_tree(const fs::path& path);
void remove_tree(const fs::path& path, std::error_code& first_error);

}  // namespace qm
