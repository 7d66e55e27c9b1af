#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "base/stop.h"
#include "platform/windows/win32.h"

namespace qm::platform {

std::wstring pipe_address(std::string_view name);

/// The one instance of a new local pipe that only this user can open; none when the name is taken.
Handle create_private_pipe(const std::wstring& address, DWORD open_mode, DWORD capacity);

/// A client's end, whose server cannot act in this user's name.
Handle open_pipe(const std::wstring& address, DWORD access, DWORD flags = 0);

/// One read, write or connect on a handle that was opened for overlapped use.
class Overlapped {
public:
    explicit Overlapped(const Handle& pipe) : pipe_{pipe.get()} {}

    /// For the call that begins the operation.
    OVERLAPPED* get() { return &state_; }
    /// Takes that call's result and waits. Answers the bytes that were moved, or nothing with the last error
    /// set: to ERROR_OPERATION_ABORTED when `stop` came or `deadline` passed.
    std::optional<DWORD> finish(BOOL done, const StopToken& stop = {},
                                std::optional<Clock::time_point> deadline = {});

private:
    HANDLE pipe_;
    Handle finished_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    OVERLAPPED state_{.hEvent = finished_.get()};
};

/// For a handle that was opened for overlapped use. False with the last error set.
bool write_overlapped(const Handle& pipe, std::string_view bytes, const StopToken& stop = {},
                      std::optional<Clock::time_point> deadline = {});

}  // namespace qm::platform
