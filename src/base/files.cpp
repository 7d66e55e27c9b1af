#include "base/files.h"

#include <algorithm>
#include <cerrno>

#include "base/error.h"
#include "base/random.h"
#include "base/removal.h"

namespace qm {

bool path_exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool is_file(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool is_folder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::uint64_t> size_of_file(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    return size;
}

std::optional<WallClock::time_point> modified_time(const fs::path& path) {
    std::error_code error;
    const auto time = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    return std::chrono::file_clock::to_sys(time);
}

std::vector<fs::directory_entry> list_folder(const fs::path& folder) {
    if (!fs::exists(folder)) return {};
    std::vector<fs::directory_entry> entries{fs::directory_iterator{folder}, {}};
    std::ranges::sort(
        entries, {}, [](const auto& entry) -> const auto& { return entry.path().native(); });
    return entries;
}

void read_chunks(const fs::path& file, const std::function<void(std::string_view)>& take) {
    errno = 0;
    std::ifstream stream{file, std::ios::binary};
    char chunk[64 * 1024];
    while (stream) {
        stream.read(chunk, sizeof chunk);
        if (stream.gcount() > 0) take({chunk, static_cast<std::size_t>(stream.gcount())});
    }
    if (stream.bad() || !stream.eof()) fail_with_errno();
}

std::string read_file(const fs::path& file) {
    std::string bytes;
    read_chunks(file, [&](std::string_view chunk) { bytes += chunk; });
    return bytes;
}

std::optional<std::string> try_read_file(const fs::path& file) {
    try {
        return read_file(file);
    } catch (const ErrorChain&) {
        return std::nullopt;
    }
}

FileWriter::FileWriter(const fs::path& file) : stream_{file, std::ios::binary} {
    if (stream_) return;
    // The folder is nearly always there, so it is only looked at after a failure.
    make_parent_folder(file);
    stream_.open(file, std::ios::binary);
    if (!stream_) fail_with_errno();
}

void FileWriter::write(std::string_view bytes) {
    if (!stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) fail_with_errno();
}

void FileWriter::close() {
    stream_.close();
    if (!stream_) fail_with_errno();
}

void write_file(const fs::path& file, std::string_view bytes) {
    FileWriter writer{file};
    writer.write(bytes);
    writer.close();
}

void make_parent_folder(const fs::path& path) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
}

void remove_quietly(const fs::path& path) {
    std::error_code ignored;
    remove_tree(path, ignored);
}

TemporaryFolder::TemporaryFolder(const fs::path& parent) : path_{parent / ("work-" + random_hex(16))} {
    fs::create_directories(path_);
    // Some file systems know no permissions.
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, ignored);
}

TemporaryFolder::~TemporaryFolder() {
    remove_quietly(path_);
}

}  // namespace qm
