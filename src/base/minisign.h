#pragma once

#include <string_view>

#include "base/paths.h"

namespace qm {

/// Throws unless `signature` is the holder of `public_key` vouching for exactly this file. Both are the text
/// of a minisign file, as it is or in base64.
void verify_minisign(const fs::path& file, std::string_view signature, std::string_view public_key);

}  // namespace qm
