#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/stop.h"

namespace qm::platform {

/// A named pipe that the launcher writes and one other program of the same user reads; nobody else can open
/// it. It buffers a megabyte, and the reader sees the end of its input when the object ends.
class OutboundPipe {
public:
    /// `name` is a plain name that is unique on the machine. Throws the system's message.
    static std::unique_ptr<OutboundPipe> create(const std::string& name);
    virtual ~OutboundPipe() = default;

    /// What the reader opens like a file.
    virtual std::string address() const = 0;
    /// False when `stop` came first or the pipe failed.
    virtual bool wait_for_reader(const StopToken& stop) = 0;
    /// Waits until all is written. False once the reader is gone.
    virtual bool write(std::string_view bytes) = 0;
};

}  // namespace qm::platform
