#include "platform/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>

#include "base/error.h"
#include "base/files.h"
#include "platform/linux/descriptor.h"

namespace qm::platform {
namespace {

Descriptor open_path(const fs::path& path, int flags, mode_t mode = 0) {
    return Descriptor{::open(path.c_str(), flags | O_CLOEXEC, mode)};
}

class LockedFile : public ExclusiveFile {
public:
    explicit LockedFile(Descriptor file) : file_{std::move(file)} {}
    void append(std::string_view bytes) override { file_.write_all(bytes); }

private:
    Descriptor file_;
};

}  // namespace

std::optional<std::uint64_t> free_bytes(const fs::path& existing) {
    struct statvfs volume {};
    if (statvfs(existing.c_str(), &volume) != 0) return std::nullopt;
    return std::uint64_t{volume.f_bavail} * volume.f_frsize;
}

void flush_file(const fs::path& file) {
    const auto opened = open_path(file, O_RDONLY);
    if (!opened || fsync(opened.get()) != 0) fail_with_errno();
}

void flush_folder(const fs::path& folder) {
    if (const auto opened = open_path(folder, O_RDONLY | O_DIRECTORY)) fsync(opened.get());
}

void rename_without_replacing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    // An older kernel does not know the call, and some file systems cannot rename on that condition.
    if (errno != EINVAL && errno != ENOSYS) fail_with_errno();

    // A second name is refused as surely.
    if (link(from.c_str(), to.c_str()) == 0) {
        if (unlink(from.c_str()) == 0) return;
        const auto error = errno;
        unlink(to.c_str());
        errno = error;
        fail_with_errno();
    }
    // File systems such as FAT have no second names.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK) fail_with_errno();
    struct stat taken {};
    struct stat own {};
    if (lstat(to.c_str(), &taken) == 0) {
        // Where names ignore case, the new name may be the old one in other letters.
        const bool is_same_file =
            lstat(from.c_str(), &own) == 0 && own.st_dev == taken.st_dev && own.st_ino == taken.st_ino;
        if (!is_same_file) {
            errno = EEXIST;
            fail_with_errno();
        }
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) fail_with_errno();
}

void create_private_file(const fs::path& file) {
    if (!open_path(file, O_WRONLY | O_CREAT | O_EXCL, 0600)) fail_with_errno();
}

bool is_junction(const fs::path& /*folder*/) {
    return false;
}

void copy_link(const fs::path& link, const fs::path& copy) {
    fs::copy_symlink(link, copy);
}

std::unique_ptr<ExclusiveFile> ExclusiveFile::open(const fs::path& file) {
    auto opened = open_path(file, O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Empty it only once the lock shows that no other launcher is writing it.
    if (!opened || flock(opened.get(), LOCK_EX | LOCK_NB) != 0 || ftruncate(opened.get(), 0) != 0)
        return nullptr;
    return std::make_unique<LockedFile>(std::move(opened));
}

}  // namespace qm::platform
