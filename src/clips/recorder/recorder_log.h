#pragma once

#include <string>
#include <string_view>
#include <vector>

// The recorder's own diagnostics, which the settings dialog shows: the newest 300 lines, in memory only.
namespace qm::clips {

void push_recorder_log(std::string_view text);
/// Oldest first.
std::vector<std::string> recorder_log_lines();

}  // namespace qm::clips
