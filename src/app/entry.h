#pragma once

#include "host/host.h"

namespace qm::app {

/// A whole run: the start lines, then a command-line mode or else the window application on a new host.
[[noreturn]] void run_app(int argc, char** argv, host::HostFactory make_host);

}  // namespace qm::app
