#pragma once

#include <string>
#include <vector>

#include "host/host.h"

namespace qm::app {

/// Runs the launcher with its windows until it ends. A second start only hands its `arguments`, the program
/// first, to the launcher that runs already.
[[noreturn]] void run_window_app(const std::vector<std::string>& arguments, host::HostFactory make_host);

}  // namespace qm::app
