#pragma once

#include "base/error.h"
#include "host/host.h"

namespace qm::host {

class NoDisplay : public ErrorChain {
public:
    NoDisplay() : ErrorChain{"There is no display to open a window on."} {}
};

/// The host of this system's own web view. Throws `NoDisplay` on a machine without a desktop.
std::unique_ptr<Host> make_system_host();

}  // namespace qm::host
