#include "platform/disk.h"

#include <windows.h>

#include <winioctl.h>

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
