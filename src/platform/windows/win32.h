#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace qm::platform {

std::wstring to_wide(std::string_view text);
/// With U+FFFD for half a surrogate pair.
std::string from_wide(std::wstring_view text);

/// Throws the system's message for an error code or an HRESULT.
[[noreturn]] void fail_with_code(DWORD code);
[[noreturn]] void fail_with_last_error();

/// For the system's waiting functions.
inline DWORD wait_time(std::chrono::milliseconds time) {
    return static_cast<DWORD>(std::clamp<std::int64_t>(time.count(), 0, INFINITE));
}

/// Calls one of the functions that fill a buffer and answer the text's length, or no less than the buffer's
/// when it was too small. Empty when the function fails.
template <class Fill>
std::wstring filled_text(Fill fill) {
    for (std::wstring text(MAX_PATH, L'\0');; text.resize(text.size() * 4)) {
        const DWORD length = fill(text.data(), static_cast<DWORD>(text.size()));
        if (length < text.size()) return text.substr(0, length);
    }
}

/// Owns a kernel handle. Both of the system's ways to say "none" are none.
class Handle {
public:
    explicit Handle(HANDLE handle = nullptr) : handle_{handle == INVALID_HANDLE_VALUE ? nullptr : handle} {}
    Handle(Handle&& other) noexcept : handle_{std::exchange(other.handle_, nullptr)} {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Handle() {
        if (handle_) CloseHandle(handle_);
    }

    HANDLE get() const { return handle_; }
    HANDLE release() { return std::exchange(handle_, nullptr); }
    explicit operator bool() const { return handle_ != nullptr; }

    // These two are for handles that were not opened for overlapped use.
    /// Waits for some bytes and answers their number; 0 at the end or after a failure.
    std::size_t read_some(std::span<char> buffer) const;
    bool write_all(std::string_view bytes) const;

private:
    HANDLE handle_;
};

}  // namespace qm::platform
