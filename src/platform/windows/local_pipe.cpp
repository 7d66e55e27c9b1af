/*
 * Connects to a named pipe as its client, and reads and writes with overlapped calls that a
 * deadline or `close` can end. `close` only requests a stop: calls that are waiting see it through
 * their token, later ones check it first, and the handle itself lives as long as the object. A
 * separate function tells whether a process id belongs to a running process.
 */
#include "platform/local_pipe.h"

#include "base/error.h"
#include "platform/windows/pipes.h"

namespace qm::platform {
namespace {

class PipeClient : public LocalPipe {
public:
    explicit PipeClient(const std::string& address)
        : pipe_{open_pipe(to_wide(address), GENERIC_READ | GENERIC_WRITE, FILE_FLAG_OVERLAPPED)} {
        if (!pipe_) fail_with_last_error();
        if (GetFileType(pipe_.get()) != FILE_TYPE_PIPE) fail("{} is not a pipe", address);
    }

    // Gives the number of bytes read, 0 once either end has closed, and nothing when the deadline
    // passes first. The deadline is a point in time, so repeating after an empty write does not
    // lengthen the wait.
    std::optional<std::size_t> read(std::span<char> buffer,
                                    std::optional<Clock::time_point> deadline) override {
        while (!closed_.stop_requested()) {
            Overlapped reading{pipe_};
            const auto done = ReadFile(pipe_.get(), buffer.data(), static_cast<DWORD>(buffer.size()), nullptr,
                                       reading.get());
            const auto length = reading.finish(done, closed_.get_token(), deadline);
            // An empty write at the other end arrives as an empty read, which is not the end.
            if (length == 0U) continue;
            if (length) return *length;

            const auto error = GetLastError();
            if (error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED) break;
            if (error != ERROR_OPERATION_ABORTED) fail_with_code(error);
            // Both the deadline and `close` abort the read; only the stop request tells them
            // apart. After `close` the loop's condition fails and the result is 0.
            if (!closed_.stop_requested()) return std::nullopt;
        }
        return 0;
    }

    void write(std::string_view bytes, Clock::time_point deadline) override {
        if (closed_.stop_requested()) fail_with_code(ERROR_NO_DATA);
        if (!write_overlapped(pipe_, bytes, closed_.get_token(), deadline)) fail_with_last_error();
    }

    void close() override { closed_.request_stop(); }

    std::optional<std::uint32_t> server_process_id() const override {
        ULONG id = 0;
        if (!GetNamedPipeServerProcessId(pipe_.get(), &id)) return std::nullopt;
        return id;
    }

private:
    Handle pipe_;
    StopSource closed_;
};

}  // namespace

std::unique_ptr<LocalPipe> LocalPipe::open(const std::string& address) {
    return std::make_unique<PipeClient>(address);
}

bool is_process_alive(std::uint32_t id) {
    const Handle process{OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id)};
    DWORD code = 0;
    // A process that has ended can still be opened while someone holds a handle to it, so opening
    // it proves nothing without the exit code.
    return process && GetExitCodeProcess(process.get(), &code) && code == STILL_ACTIVE;
}

}  // namespace qm::platform
