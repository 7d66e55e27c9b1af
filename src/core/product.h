#pragma once

#include <string_view>

#include "base/paths.h"

namespace qm {

constexpr std::string_view product_name = "Quelmar Client";
constexpr std::string_view product_version = "0.9.0";
constexpr std::string_view product_folder_name = "QuelmarClient";

/// Holds the settings and the log, wherever the data directory is.
fs::path settings_dir();

}  // namespace qm
