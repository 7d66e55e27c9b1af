#pragma once

#include "host/host.h"

namespace qm::host {

/// The host of this system's own web view.
std::unique_ptr<Host> make_system_host();

}  // namespace qm::host
