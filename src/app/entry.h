#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qm::app {

/// A whole run: the start lines, then a command-line mode or else `run_windows`, which gets the arguments
/// with the program first. The process ends with their exit code.
[[noreturn]] void run_app(int argc, char** argv,
                          const std::function<int(const std::vector<std::string>&)>& run_windows);

}  // namespace qm::app
