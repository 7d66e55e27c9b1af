/*
 * Prepares paths for system calls that would otherwise refuse long ones, and translates the last
 * system error into errno for callers that expect the C runtime's way of reporting.
 */
#include "platform/windows/long_path.h"

#include <cerrno>

#include "platform/windows/win32.h"

namespace qm::platform {

LongPath::LongPath(std::wstring path) : text_{std::move(path)} {
    // A new folder's path must leave room for a short file name of 12 characters, so the limit is
    // 248, not 260: a full path of 247 characters stays as given, one of 248 gets the prefix.
    constexpr std::size_t folder_limit = MAX_PATH - 12;
    if (text_.starts_with(LR"(\\?\)") || text_.starts_with(LR"(\\.\)")) return;
    const auto full = filled_text(
        [&](wchar_t* text, DWORD size) { return GetFullPathNameW(text_.c_str(), size, text, nullptr); });
    if (full.size() < folder_limit) return;
    // The system takes a prefixed path literally, so it is built from the full one. `C:\a` becomes
    // `\\?\C:\a`; `\\server\share` loses one backslash and becomes `\\?\UNC\server\share`.
    text_ = full.starts_with(LR"(\\)") ? LR"(\\?\UNC)" + full.substr(1) : LR"(\\?\)" + full;
}

void set_errno_from_last_error() {
    switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_PATHNAME:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_NOT_READY: errno = ENOENT; break;
        case ERROR_DIRECTORY: errno = ENOTDIR; break;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION: errno = EACCES; break;
        default: errno = EIO;
    }
}

}  // namespace qm::platform
