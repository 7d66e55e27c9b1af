#include "platform/windows/pipes.h"

#include "platform/windows/user.h"

namespace qm::platform {

std::wstring pipe_address(std::string_view name) {
    return LR"(\\.\pipe\)" + to_wide(name);
}

Handle create_private_pipe(const std::wstring& address, DWORD open_mode, DWORD capacity) {
    OnlyThisUser security;
    return Handle{CreateNamedPipeW(address.c_str(), open_mode | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                   PIPE_TYPE_BYTE | PIPE_REJECT_REMOTE_CLIENTS, 1,
                                   open_mode & PIPE_ACCESS_OUTBOUND ? capacity : 0,
                                   open_mode & PIPE_ACCESS_INBOUND ? capacity : 0, 0, security.attributes())};
}

Handle open_pipe(const std::wstring& address, DWORD access, DWORD flags) {
    return Handle{CreateFileW(address.c_str(), access, 0, nullptr, OPEN_EXISTING,
                              flags | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr)};
}

std::optional<DWORD> Overlapped::finish(BOOL done, const StopToken& stop,
                                        std::optional<Clock::time_point> deadline) {
    // A message that is longer than the buffer goes on in the next read.
    if (!done && GetLastError() != ERROR_MORE_DATA) {
        if (GetLastError() != ERROR_IO_PENDING) return std::nullopt;
        const auto cancel = [this] { CancelIoEx(pipe_, &state_); };
        const StopCallback on_stop{stop, cancel};
        const auto time =
            deadline ? wait_time(std::chrono::ceil<Milliseconds>(*deadline - Clock::now())) : INFINITE;
        if (WaitForSingleObject(finished_.get(), time) != WAIT_OBJECT_0) cancel();
    }
    // Even a canceled operation owns its buffer until the system says that it is over.
    DWORD length = 0;
    if (!GetOverlappedResult(pipe_, &state_, &length, TRUE) && GetLastError() != ERROR_MORE_DATA)
        return std::nullopt;
    return length;
}

bool write_overlapped(const Handle& pipe, std::string_view bytes, const StopToken& stop,
                      std::optional<Clock::time_point> deadline) {
    while (!bytes.empty()) {
        Overlapped writing{pipe};
        const auto done =
            WriteFile(pipe.get(), bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, writing.get());
        const auto written = writing.finish(done, stop, deadline).value_or(0);
        if (written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace qm::platform
