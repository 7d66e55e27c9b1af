#include "platform/disk.h"

#include <windows.h>

#include <winioctl.h>

#include <cstddef>
#include <vector>

#include "base/files.h"
#include "base/guarded.h"
#include "platform/windows/long_path.h"
#include "platform/windows/user.h"

namespace qm::platform {
namespace {

Handle open_for_writing(const fs::path& file, DWORD sharing, DWORD creation,
                        SECURITY_ATTRIBUTES* security = nullptr) {
    return Handle{CreateFileW(file.c_str(), GENERIC_WRITE, sharing, security, creation, FILE_ATTRIBUTE_NORMAL,
                              nullptr)};
}

class UnsharedFile : public ExclusiveFile {
public:
    explicit UnsharedFile(Handle file) : file_{std::move(file)} {}
    void append(std::string_view bytes) override { file_.write_all(bytes); }

private:
    Handle file_;
};

/// The part of a reparse point's data that a symbolic link has; offsets and lengths are in bytes, and count
/// from `names`.
struct SymbolicLinkData {
    ULONG tag;
    USHORT data_length;
    USHORT reserved;
    USHORT substitute_offset;
    USHORT substitute_length;
    USHORT print_offset;
    USHORT print_length;
    ULONG flags;
    WCHAR names[1];
};

/// Where a symbolic link points, written as its maker would write it.
std::wstring link_target(const std::vector<char>& data, DWORD length) {
    if (length < offsetof(SymbolicLinkData, names)) fail_with_code(ERROR_INVALID_REPARSE_DATA);
    const auto* link = reinterpret_cast<const SymbolicLinkData*>(data.data());
    const auto name = [&](USHORT offset, USHORT bytes) {
        const auto* names = reinterpret_cast<const char*>(link->names);
        if (names + offset + bytes > data.data() + length) fail_with_code(ERROR_INVALID_REPARSE_DATA);
        return std::wstring{reinterpret_cast<const wchar_t*>(names + offset), bytes / sizeof(wchar_t)};
    };
    auto target = name(link->substitute_offset, link->substitute_length);
    if (link->flags & SYMLINK_FLAG_RELATIVE) return target;
    if (auto shown = name(link->print_offset, link->print_length); !shown.empty()) return shown;
    // The system's own form: \??\C:\folder, or \??\UNC\server\share.
    if (target.starts_with(LR"(\??\)")) target.erase(0, 4);
    if (target.starts_with(LR"(UNC\)")) target.replace(0, 3, LR"(\)");
    return target;
}

/// Developer mode lets every user make one in this way; before that, and on Windows that does not know the
/// flag, only an administrator can.
void make_symbolic_link(const fs::path& copy, const std::wstring& target, bool is_folder_link) {
    const DWORD kind = is_folder_link ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0;
    if (CreateSymbolicLinkW(LongPath{copy}, target.c_str(),
                            kind | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        return;
    if (GetLastError() != ERROR_INVALID_PARAMETER ||
        !CreateSymbolicLinkW(LongPath{copy}, target.c_str(), kind))
        fail_with_last_error();
}

}  // namespace

std::optional<std::uint64_t> free_bytes(const fs::path& existing) {
    // The system answers only for a folder, and for a network share only with a closing separator.
    const auto folder = is_folder(existing) ? existing / "" : fs::absolute(existing).remove_filename();
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr)) return std::nullopt;
    return available.QuadPart;
}

void flush_file(const fs::path& file) {
    // Flushing takes the right to write, which the copy of a read-only file does not give.
    const auto permissions = fs::status(file).permissions();
    const bool read_only = (permissions & fs::perms::owner_write) == fs::perms::none;
    std::error_code ignored;
    if (read_only) fs::permissions(file, fs::perms::all, ignored);
    const Finally restore{[&] {
        if (read_only) fs::permissions(file, permissions, ignored);
    }};
    const auto opened =
        open_for_writing(file, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    if (!opened || !FlushFileBuffers(opened.get())) fail_with_last_error();
}

void flush_folder(const fs::path& /*folder*/) {
    // Names go through the file system's journal, in order.
}

void rename_without_replacing(const fs::path& from, const fs::path& to) {
    // Without the flag that allows it, the system refuses to replace the target.
    if (!MoveFileExW(from.c_str(), to.c_str(), 0)) fail_with_last_error();
}

void create_private_file(const fs::path& file) {
    OnlyThisUser security;
    if (!open_for_writing(file, 0, CREATE_NEW, security.attributes())) fail_with_last_error();
}

bool is_junction(const fs::path& folder) {
    // The folders of cloud drives are reparse points too, but of a kind that names no other place.
    WIN32_FIND_DATAW facts{};
    const auto search = FindFirstFileW(LongPath{folder}, &facts);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return (facts.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           IsReparseTagNameSurrogate(facts.dwReserved0);
}

void copy_link(const fs::path& link, const fs::path& copy) {
    // The link's own data, not what it points at, is copied: the system reads it as it wrote it.
    constexpr DWORD link_itself = FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS;
    const Handle source{CreateFileW(LongPath{link}, GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, link_itself, nullptr)};
    std::vector<char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD length = 0;
    BY_HANDLE_FILE_INFORMATION facts{};
    if (!source || !GetFileInformationByHandle(source.get(), &facts) ||
        !DeviceIoControl(source.get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                         static_cast<DWORD>(data.size()), &length, nullptr)) {
        fail_with_last_error();
    }

    const bool is_folder_link = facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    // Setting a symbolic link's data takes an administrator; a junction's does not.
    if (length >= sizeof(ULONG) &&
        reinterpret_cast<const SymbolicLinkData*>(data.data())->tag == IO_REPARSE_TAG_SYMLINK) {
        make_symbolic_link(copy, link_target(data, length), is_folder_link);
        return;
    }
    if (is_folder_link ? !CreateDirectoryW(LongPath{copy}, nullptr)
                       : !Handle{CreateFileW(LongPath{copy}, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                             FILE_ATTRIBUTE_NORMAL, nullptr)}) {
        fail_with_last_error();
    }
    const auto error = [&]() -> DWORD {
        const Handle target{
            CreateFileW(LongPath{copy}, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, link_itself, nullptr)};
        DWORD ignored = 0;
        const bool linked = target && DeviceIoControl(target.get(), FSCTL_SET_REPARSE_POINT, data.data(),
                                                      length, nullptr, 0, &ignored, nullptr);
        return linked ? ERROR_SUCCESS : GetLastError();
    }();
    if (error == ERROR_SUCCESS) return;
    // No plain folder or empty file may pass for the link.
    if (is_folder_link) {
        RemoveDirectoryW(LongPath{copy});
    } else {
        DeleteFileW(LongPath{copy});
    }
    fail_with_code(error);
}

std::unique_ptr<ExclusiveFile> ExclusiveFile::open(const fs::path& file) {
    auto opened = open_for_writing(file, FILE_SHARE_READ | FILE_SHARE_DELETE, CREATE_ALWAYS);
    if (!opened) return nullptr;
    return std::make_unique<UnsharedFile>(std::move(opened));
}

}  // namespace qm::platform
