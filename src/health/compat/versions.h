#pragma once

#include <string>
#include <string_view>
#include <vector>

// Mod versions are free text, so they are read leniently: every text is some version, and no range is
// refused.
namespace qm::health {

/// Whether `a` is strictly older than `b`.
bool compare_versions(std::string_view a, std::string_view b);

/// Whether one of the `ranges` holds. Within a range, every word must hold: ">=1.0 <2.0".
bool version_matches(std::string_view version, const std::vector<std::string>& ranges);

/// "0.5.8+mc1.20.1" without what follows the plus.
std::string_view without_build(std::string_view version);

}  // namespace qm::health
