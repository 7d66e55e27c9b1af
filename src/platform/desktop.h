#pragma once

#include <string>

#include "base/paths.h"

// Hands things to the programs that the user has chosen for them. Nothing is checked here: whatever comes
// from outside goes through host/opener.h. Each call may wait a moment to learn of a failure, which it
// throws.
namespace qm::platform {

void open_url(const std::string& url);
void open_path(const fs::path& path);

/// Shows the folder that holds `path`, with the item selected where the file manager can do that.
void reveal_path(const fs::path& path);

}  // namespace qm::platform
