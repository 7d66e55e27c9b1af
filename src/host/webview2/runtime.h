#pragma once

#include "base/error.h"
#include "host/webview2/interfaces.h"

namespace qm::host::webview2 {

class MissingRuntime : public ErrorChain {
public:
    MissingRuntime() : ErrorChain{"the WebView2 Runtime is not installed"} {}
};

/// Loads the installed WebView2 Runtime. The calling thread must be in a single-threaded apartment, and is
/// the only one that may use the environment and what comes of it. Its messages are dispatched meanwhile.
ComPtr<Environment> create_environment();

}  // namespace qm::host::webview2
