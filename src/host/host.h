#pragma once

#include <string>

namespace qm::host {

/// What a window host offers to the rest of the launcher. Every method may be called from any thread.
class Host {
public:
    virtual ~Host() = default;

    /// Sends an event with a payload of JSON text to the pages of every window.
    virtual void emit(std::string event, std::string payload) = 0;
};

/// The running host; none in the command-line modes.
Host* host_handle();

/// Only the first call counts.
void set_host_handle(Host& host);

}  // namespace qm::host
