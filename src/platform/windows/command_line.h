#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/paths.h"

namespace qm::platform {

/// The one line from which the program's C runtime takes these very arguments again.
std::wstring command_line(const fs::path& program, const std::vector<std::string>& arguments);

/// The launcher's environment with `changes` on top, in the form that a new process takes.
std::wstring environment_block(const std::map<std::string, std::string>& changes);

}  // namespace qm::platform
