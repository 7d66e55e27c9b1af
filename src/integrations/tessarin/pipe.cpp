/*
 * Opens the pipe that Tessarin announces and exchanges JSON messages over it, each ending in a
 * newline. The address and the serving process are checked before anything is written. Writers
 * share a lock, so their lines do not mix, while reading keeps the bytes after a line in a buffer
 * without a lock and therefore allows only one reader.
 */
#include "integrations/tessarin/pipe.h"

#include <array>

#include "base/text.h"
#include "core/language.h"
#include "core/net/tcp.h"
#include "integrations/tessarin/installed.h"

namespace qm::integrations {
namespace {

constexpr auto write_limit = 5s;

std::unique_ptr<platform::LocalPipe> open_tessarin_pipe() {
    const auto discovery = read_tessarin_discovery();
    if (!discovery)
        throw ErrorChain{
            tr("Tessarin neběží nebo má vypnuté API", "Tessarin isn't running or its API is off")};

    auto pipe = with_context("open " + discovery->path, [&] {
        if (!is_local_pipe_address(discovery->path, platform::current_system())) fail("not a local pipe");
        return platform::LocalPipe::open(discovery->path);
    });
    // A server that cannot be identified counts as another one: the token is about to go there.
    if (discovery->pid != 0 && pipe->server_process_id() != discovery->pid)
        fail("Tessarin pipe server pid mismatch");
    return pipe;
}

}  // namespace

bool is_local_pipe_address(std::string_view address, System system) {
    // A Unix socket is always local, and nothing else can be connected to.
    if (system == System::Linux) return true;
    // An address shorter than this fails the first comparison, so the later substr, which would
    // throw, is not reached. "\\.\pipe\music" passes, "\\server\pipe\music" does not.
    constexpr std::string_view prefix = R"(\\.\pipe\)";
    // Windows resolves ".." in the name, which would lead out of the pipes.
    return equals_ignoring_case(address.substr(0, prefix.size()), prefix) &&
           is_plain_relative_path(replace_all(address.substr(prefix.size()), "\\", "/"));
}

TessarinPipe::TessarinPipe() : pipe_{open_tessarin_pipe()} {}

void TessarinPipe::write_request(std::uint64_t id, std::string_view method, const Json& params) {
    const Json request = {{"id", id}, {"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
    const std::lock_guard lock{writing_};
    try {
        pipe_->write(compact_json(request) + "\n", Clock::now() + write_limit);
    } catch (const ErrorChain&) {
        close();
        throw;
    }
}

std::optional<Json> TessarinPipe::read_message(std::optional<Clock::time_point> deadline) {
    while (const auto line = read_line(deadline)) {
        if (!is_utf8(*line)) fail("stream did not contain valid UTF-8");
        if (auto message = try_parse_json(*line)) return message;
    }
    return std::nullopt;
}

std::optional<std::string> TessarinPipe::read_line(std::optional<Clock::time_point> deadline) {
    auto end = unread_.find('\n');
    while (end == std::string::npos) {
        std::array<char, 8192> buffer;
        const auto count = pipe_->read(buffer, deadline);
        // The bytes read so far stay in unread_, so a later call can finish the line.
        if (!count) throw TimedOut{};
        // At the end of the stream, a last line without a newline is still handed out, and the
        // next call answers nothing.
        if (*count == 0) return unread_.empty() ? std::nullopt : std::optional{std::exchange(unread_, {})};
        unread_.append(buffer.data(), *count);
        // Only the new bytes can hold a newline: with 100 kept and 50 added, the search starts at
        // 100.
        end = unread_.find('\n', unread_.size() - *count);
    }
    auto line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    return line;
}

}  // namespace qm::integrations
