#pragma once

#include <mutex>

#include "base/json.h"
#include "platform/local_pipe.h"
#include "platform/system.h"

namespace qm::integrations {

/// How Tessarin knows the launcher.
constexpr std::string_view tessarin_app_id = "com.quelmar.client";
constexpr std::string_view tessarin_api_version = "1.0";

/// Whether `address` can only name a pipe on this machine, and neither a file nor another computer.
bool is_local_pipe_address(std::string_view address, System system);

/// A connection to Tessarin: JSON-RPC 2.0, one message a line. One thread reads, any may write and close.
class TessarinPipe {
public:
    /// Connects to the announced pipe, and only when the announced process serves it.
    TessarinPipe();

    /// A failure closes the pipe, since half a line may have gone out.
    void write_request(std::uint64_t id, std::string_view method, const Json& params);
    /// Skips lines that are not JSON. Nothing at the end of the stream; a missed deadline throws `TimedOut`.
    std::optional<Json> read_message(std::optional<Clock::time_point> deadline = std::nullopt);
    void close() { pipe_->close(); }

private:
    std::optional<std::string> read_line(std::optional<Clock::time_point> deadline);

    std::unique_ptr<platform::LocalPipe> pipe_;
    std::mutex writing_;
    std::string unread_;
};

}  // namespace qm::integrations
