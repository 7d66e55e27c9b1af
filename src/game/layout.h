#pragma once

#include <string_view>

#include "base/paths.h"

// Where the files that all instances share lie under the data directory. An id that would lead elsewhere
// throws.
namespace qm::game {

fs::path meta_dir();
fs::path libraries_dir();
fs::path assets_dir();
fs::path cache_dir();

fs::path version_json_path(std::string_view id);
fs::path version_jar_path(std::string_view id);

}  // namespace qm::game
