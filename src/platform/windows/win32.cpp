/*
 * Converts text between UTF-8 and UTF-16, turns system error codes into exceptions, and moves
 * bytes through a kernel handle. Error messages arrive as UTF-16 and pass through from_wide before
 * they are thrown.
 */
#include "platform/windows/win32.h"

#include <array>

#include "base/error.h"
#include "base/text.h"

namespace qm::platform {

std::wstring to_wide(std::string_view text) {
    const auto size = static_cast<int>(text.size());
    // UTF-8 never has fewer bytes than UTF-16 has units, so this is room enough: "é" is two bytes
    // and one unit, an emoji four bytes and two units. The resize then cuts the rest. Empty text
    // converts to length 0 and stays empty.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string from_wide(std::wstring_view wide) {
    const auto size = static_cast<int>(wide.size());
    // One unit needs at most three bytes, as "€" does; a surrogate pair needs four for its two
    // units.
    std::string text(wide.size() * 3, '\0');
    text.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), size * 3, nullptr, nullptr));
    return text;
}

void fail_with_code(DWORD code) {
    std::array<wchar_t, 1024> message;
    // Inserts are ignored because no arguments are passed for placeholders such as %1. A code
    // without a message gives length 0 and is reported as a number.
    const auto length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                       code, 0, message.data(), message.size(), nullptr);
    if (length == 0) fail("system error {:#x}", code);
    fail("{}", without_suffix(trim(from_wide({message.data(), length})), "."));
}

void fail_with_last_error() {
    fail_with_code(GetLastError());
}

std::size_t Handle::read_some(std::span<char> buffer) const {
    // An empty write at the other end of a pipe arrives as an empty read, which is not the end.
    DWORD length = 0;
    while (ReadFile(handle_, buffer.data(), static_cast<DWORD>(buffer.size()), &length, nullptr)) {
        if (length > 0 || GetFileType(handle_) != FILE_TYPE_PIPE) return length;
    }
    return 0;
}

bool Handle::write_all(std::string_view bytes) const {
    // A write may take only part of the bytes: when 4 of 10 are written, the next round sends the
    // other 6. Empty input succeeds without a write.
    for (DWORD written = 0; !bytes.empty(); bytes.remove_prefix(written)) {
        if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
            return false;
    }
    return true;
}

}  // namespace qm::platform
