// The standard library and libzip reach files through calls that stop at 260 characters, refuse to delete
// what is read-only, and give up when a virus scanner has a file open for a moment. The linker sends those
// calls here instead (cmake/windows.cmake), so the code above this layer works the same on both systems.

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/utime.h>

#include <cstdio>

#include "platform/windows/long_path.h"
#include "platform/windows/win32.h"

// A program calls into a system library through a pointer, for which the linker has these two names.
#define ORIGINAL(call) __real___imp_##call
#define REPLACEMENT(call) __wrap___imp_##call

extern "C" {
extern int (*ORIGINAL(_wopen))(const wchar_t*, int, ...);
extern decltype(&_wfopen) ORIGINAL(_wfopen);
extern decltype(&_wmkdir) ORIGINAL(_wmkdir);
extern decltype(&_wchmod) ORIGINAL(_wchmod);
extern decltype(&CreateFileW) ORIGINAL(CreateFileW);
extern decltype(&GetFileAttributesExW) ORIGINAL(GetFileAttributesExW);
extern decltype(&DeleteFileW) ORIGINAL(DeleteFileW);
extern decltype(&RemoveDirectoryW) ORIGINAL(RemoveDirectoryW);
extern decltype(&MoveFileExW) ORIGINAL(MoveFileExW);
}

namespace qm::platform {
namespace {

/// A file time counts steps of 100 ns from the year 1601.
constexpr std::int64_t steps_per_second = 10'000'000;
constexpr std::int64_t seconds_before_1970 = 11'644'473'600;

std::int64_t joined(DWORD high, DWORD low) {
    return std::int64_t{high} << 32 | low;
}

Handle open_shared(const wchar_t* path, DWORD access, DWORD flags) {
    constexpr DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    return Handle{
        ORIGINAL(CreateFileW)(LongPath{path}, access, sharing, nullptr, OPEN_EXISTING, flags, nullptr)};
}

int failed() {
    set_errno_from_last_error();
    return -1;
}

template <auto& original>
constexpr auto with_long_path =
    [](const wchar_t* path, auto... rest) { return original(LongPath{path}, rest...); };

/// What the launcher reads, a clip that is playing for example, can meanwhile be renamed and deleted.
std::FILE* open_stream(const wchar_t* path, const wchar_t* mode) {
    if (std::wstring_view{mode} != L"rb") return ORIGINAL(_wfopen)(LongPath{path}, mode);
    auto file = open_shared(path, GENERIC_READ, FILE_ATTRIBUTE_NORMAL);
    const int number =
        file ? _open_osfhandle(reinterpret_cast<intptr_t>(file.release()), _O_RDONLY) : failed();
    return number < 0 ? nullptr : _fdopen(number, "rb");
}

/// The C runtime's own knows no long path, and its times shift by an hour with summer time.
int get_status(const wchar_t* path, struct _stat64* status) {
    WIN32_FILE_ATTRIBUTE_DATA facts;
    if (!ORIGINAL(GetFileAttributesExW)(LongPath{path}, GetFileExInfoStandard, &facts)) return failed();
    if (BY_HANDLE_FILE_INFORMATION target;
        facts.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT &&
        GetFileInformationByHandle(open_shared(path, 0, FILE_FLAG_BACKUP_SEMANTICS).get(), &target)) {
        facts = {target.dwFileAttributes, {}, {}, target.ftLastWriteTime, target.nFileSizeHigh,
                 target.nFileSizeLow};
    }
    const auto modified = joined(facts.ftLastWriteTime.dwHighDateTime, facts.ftLastWriteTime.dwLowDateTime);
    *status = {};
    status->st_mode = (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? _S_IFDIR : _S_IFREG) |
                      (facts.dwFileAttributes & FILE_ATTRIBUTE_READONLY ? 0555 : 0777);
    status->st_nlink = 1;
    status->st_size = joined(facts.nFileSizeHigh, facts.nFileSizeLow);
    status->st_mtime = status->st_atime = modified / steps_per_second - seconds_before_1970;
    return 0;
}

/// Also for a folder and a read-only file.
int set_times(const wchar_t* path, __utimbuf64* times) {
    const auto steps = (times->modtime + seconds_before_1970) * steps_per_second;
    const FILETIME modified{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
    const auto file = open_shared(path, FILE_WRITE_ATTRIBUTES, FILE_FLAG_BACKUP_SEMANTICS);
    return file && SetFileTime(file.get(), nullptr, nullptr, &modified) ? 0 : failed();
}

/// Repeats a change that takes `victim` away: without its read-only mark, and for `attempts` short pauses
/// while another program is in the way.
template <class Change>
BOOL insist(const wchar_t* victim, int attempts, Change change) {
    for (int attempt = 1; !change(); ++attempt) {
        const auto error = GetLastError();
        if (attempt == attempts || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION))
            return FALSE;
        const auto attributes = GetFileAttributesW(victim);
        if (attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_READONLY) {
            SetFileAttributesW(victim, attributes & ~FILE_ATTRIBUTE_READONLY);
        } else {
            Sleep(25);
        }
    }
    return TRUE;
}

/// Serves both calls: the standard library tries one after the other, and reports the error of the second.
BOOL remove_entry(const wchar_t* path) {
    const LongPath entry{path};
    const auto attributes = GetFileAttributesW(entry);
    const bool is_folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    // Not for long: a folder may hold hundreds of files that a running game keeps open.
    return insist(entry, 5,
                  [&] { return (is_folder ? ORIGINAL(RemoveDirectoryW) : ORIGINAL(DeleteFileW))(entry); });
}

BOOL move_entry(const wchar_t* from, const wchar_t* to, DWORD flags) {
    const LongPath source{from};
    const LongPath target{to};
    return insist(target, 80, [&] { return ORIGINAL(MoveFileExW)(source, target, flags); });
}

}  // namespace

extern "C" {
int (*REPLACEMENT(_wopen))(const wchar_t*, int, int) = with_long_path<ORIGINAL(_wopen)>;
decltype(&_wfopen) REPLACEMENT(_wfopen) = open_stream;
decltype(&_wmkdir) REPLACEMENT(_wmkdir) = with_long_path<ORIGINAL(_wmkdir)>;
decltype(&_wchmod) REPLACEMENT(_wchmod) = with_long_path<ORIGINAL(_wchmod)>;
decltype(&_wstat64) REPLACEMENT(_wstat64) = get_status;
decltype(&_wutime64) REPLACEMENT(_wutime64) = set_times;
decltype(&CreateFileW) REPLACEMENT(CreateFileW) = with_long_path<ORIGINAL(CreateFileW)>;
decltype(&GetFileAttributesExW) REPLACEMENT(GetFileAttributesExW) =
    with_long_path<ORIGINAL(GetFileAttributesExW)>;
decltype(&DeleteFileW) REPLACEMENT(DeleteFileW) = remove_entry;
decltype(&RemoveDirectoryW) REPLACEMENT(RemoveDirectoryW) = remove_entry;
decltype(&MoveFileExW) REPLACEMENT(MoveFileExW) = move_entry;
}

}  // namespace qm::platform
