#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/paths.h"
#include "base/pinned.h"

// Plain file access; failures throw the system's message. To replace a file, see core/staging.h.
namespace qm {

// The questions never throw: what cannot be examined is not there.
bool path_exists(const fs::path& path);
bool is_file(const fs::path& path);
bool is_folder(const fs::path& path);
/// The length of a regular file.
std::optional<std::uint64_t> size_of_file(const fs::path& file);
std::optional<WallClock::time_point> modified_time(const fs::path& path);

/// The entries of `folder`, sorted by name. A missing folder has none; any other failure throws.
std::vector<fs::directory_entry> list_folder(const fs::path& folder);

std::string read_file(const fs::path& file);
std::optional<std::string> try_read_file(const fs::path& file);
void read_chunks(const fs::path& file, const std::function<void(std::string_view)>& take);

/// Writes a file from its start, making its folder first.
class FileWriter {
public:
    explicit FileWriter(const fs::path& file);
    void write(std::string_view bytes);
    /// Must be called to know that everything was written.
    void close();

private:
    std::ofstream stream_;
};

void write_file(const fs::path& file, std::string_view bytes);
void make_parent_folder(const fs::path& path);

/// Removes a file or a whole folder as far as that is possible.
void remove_quietly(const fs::path& path);

/// A new folder that only the user can enter, removed with everything in it when the object ends.
class TemporaryFolder : private Pinned {
public:
    explicit TemporaryFolder(const fs::path& parent = fs::temp_directory_path());
    ~TemporaryFolder();

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace qm
