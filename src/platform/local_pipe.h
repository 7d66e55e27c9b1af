#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace qm::platform {

/// The client end of a two-way pipe that another program on this machine serves: a named pipe on Windows, a
/// Unix socket on Linux. One thread may read while another writes and a third closes.
class LocalPipe {
public:
    /// Never waits. Throws the system's message when nobody serves `address`, the server is busy, or it names
    /// something that is no pipe. The server may learn who the client is, but cannot act as the client.
    static std::unique_ptr<LocalPipe> open(const std::string& address);
    virtual ~LocalPipe() = default;

    /// Waits for some bytes and answers their number: 0 at the end of the stream and after `close`, nothing
    /// when `deadline` came first. Throws the system's message.
    virtual std::optional<std::size_t> read(std::span<char> buffer,
                                            std::optional<Clock::time_point> deadline) = 0;
    /// Writes all of `bytes`. Throws when that fails or is not done by `deadline`.
    virtual void write(std::string_view bytes, Clock::time_point deadline) = 0;
    /// Ends a waiting `read` or `write`, and all later ones.
    virtual void close() = 0;

    /// Nothing when the system cannot tell.
    virtual std::optional<std::uint32_t> server_process_id() const = 0;
};

bool is_process_alive(std::uint32_t id);

}  // namespace qm::platform
