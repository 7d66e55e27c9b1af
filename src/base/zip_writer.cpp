#include "base/zip_writer.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>

#include "base/error.h"
#include "base/files.h"

namespace qm {
namespace {

constexpr std::array packed_extensions{"jar", "zip", "png", "jpg", "ogg", "mp4", "mca", "gz"};
constexpr zip_uint32_t deflate_level = 3;
constexpr zip_uint16_t first_dos_date = 0x0021;
constexpr int attempts = 5;

/// Lists the files of an item, depth first. `open_folders` keeps a link to an ancestor from looping.
void list_files(const ArchiveItem& item, std::vector<fs::path> open_folders,
                std::vector<ArchiveItem>& files) {
    const auto status = fs::status(item.path);
    if (fs::is_regular_file(status) && item.path.filename() != "session.lock") files.push_back(item);
    if (!fs::is_directory(status)) return;

    const auto folder = fs::weakly_canonical(item.path);
    if (std::ranges::count(open_folders, folder) > 0) return;
    open_folders.push_back(folder);
    for (const auto& entry : list_folder(item.path)) {
        list_files({entry.path(), item.name + "/" + file_name_of(entry)}, open_folders, files);
    }
}

/// Hands libzip a file as it is when its turn comes. The library's own file source keeps the length that it
/// saw when the entry was added, and would cut a file that a running game has saved since.
class FileSource {
public:
    explicit FileSource(fs::path path) : path_{std::move(path)} {}

    zip_source_t* attach(zip_t* archive) { return zip_source_function(archive, serve, this); }
    const fs::path& path() const { return path_; }
    /// The `errno` of a failed open or read; 0 without one.
    int failure() const { return failure_; }

private:
    static zip_int64_t serve(void* source, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto& self = *static_cast<FileSource*>(source);
        switch (command) {
            case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_READABLE;
            case ZIP_SOURCE_STAT: return self.describe(*static_cast<zip_stat_t*>(data));
            case ZIP_SOURCE_OPEN: return self.open();
            case ZIP_SOURCE_READ: return self.read(static_cast<char*>(data), length);
            case ZIP_SOURCE_CLOSE: self.stream_.reset(); return 0;
            case ZIP_SOURCE_ERROR: {
                const zip_error_t error{ZIP_ER_READ, self.failure_, nullptr};
                return zip_error_to_data(&error, data, length);
            }
            default: return 0;
        }
    }

    /// The size only tells the library whether the entry needs 64-bit fields.
    zip_int64_t describe(zip_stat_t& facts) const {
        zip_stat_init(&facts);
        facts.size = size_of_file(path_).value_or(0);
        facts.valid |= ZIP_STAT_SIZE;
        return sizeof facts;
    }

    zip_int64_t open() {
        stream_ = std::make_unique<std::ifstream>(path_, std::ios::binary);
        return *stream_ ? 0 : failed();
    }

    zip_int64_t read(char* data, zip_uint64_t length) {
        stream_->read(data, static_cast<std::streamsize>(length));
        return stream_->bad() ? failed() : stream_->gcount();
    }

    zip_int64_t failed() {
        failure_ = errno != 0 ? errno : EIO;
        return -1;
    }

    fs::path path_;
    std::unique_ptr<std::ifstream> stream_;
    int failure_ = 0;
};

void add_entry(zip_t* archive, const ArchiveItem& file, FileSource& content) {
    auto* source = content.attach(archive);
    const auto index = zip_file_add(archive, file.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        fail("{}: {}", file.name, zip_strerror(archive));
    }
    const bool is_packed = std::ranges::count(packed_extensions, extension_of(file.path)) > 0;
    zip_set_file_compression(archive, index, is_packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, deflate_level);
    zip_file_set_dostime(archive, index, 0, first_dos_date, 0);
    // A plain file that its owner may write; the library's default would unpack as writable by anyone.
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, 0100644U << 16);
}

/// False when a file has vanished since it was listed; nothing is written then.
bool try_write(const std::vector<ArchiveItem>& files, const fs::path& path) {
    if (files.empty()) {
        // The library writes no file without entries. Such an archive is its end record alone.
        write_file(path, "PK\5\6" + std::string(18, '\0'));
        return true;
    }
    std::deque<FileSource> sources;
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive{
        zip_open(to_text(path).c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard};
    if (!archive) fail("cannot create {}", to_text(path));
    for (const auto& file : files) add_entry(archive.get(), file, sources.emplace_back(file.path));

    if (zip_close(archive.get()) == 0) {
        std::ignore = archive.release();
        return true;
    }
    const auto unread = std::ranges::find_if(sources, &FileSource::failure);
    if (unread == sources.end()) fail("{}", zip_strerror(archive.get()));
    if (unread->failure() == ENOENT) return false;
    fail("{}: {}", to_text(unread->path()), std::generic_category().message(unread->failure()));
}

}  // namespace

void write_zip_archive(const std::vector<ArchiveItem>& items, const fs::path& archive) {
    // A running game saves through temporary files, and an entry cannot be taken back once it is begun.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::vector<ArchiveItem> files;
        for (const auto& item : items) list_files(item, {}, files);
        if (try_write(files, archive)) return;
    }
    fail("the files keep changing");
}

}  // namespace qm
