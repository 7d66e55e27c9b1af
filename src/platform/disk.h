#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "base/paths.h"

namespace qm::platform {

/// The bytes that this user may still write to the volume of an existing path.
std::optional<std::uint64_t> free_bytes(const fs::path& existing);

/// Returns when the file's content would survive a power cut.
void flush_file(const fs::path& file);
/// The same for the names in a folder, where the system needs and offers that. Never throws.
void flush_folder(const fs::path& folder);

/// Gives a file a new name, but refuses when something has that name, even if it came a moment ago. Where the
/// system and the file system offer no such rename, the name is looked at first, so the caller must keep its
/// own writers off it meanwhile.
void rename_without_replacing(const fs::path& from, const fs::path& to);

/// Makes a new, empty file that no other user can read.
void create_private_file(const fs::path& file);

/// Whether a folder is really a link to another one, which the standard library does not notice on Windows.
bool is_junction(const fs::path& folder);

/// Makes a new `copy` that points where `link` does, in the same way: a junction stays a junction.
void copy_link(const fs::path& link, const fs::path& copy);

/// A file that other processes may read, but that only one launcher at a time writes.
class ExclusiveFile {
public:
    /// Empties the file. Answers nothing, leaving it whole, if it is held already or cannot be opened.
    static std::unique_ptr<ExclusiveFile> open(const fs::path& file);

    virtual ~ExclusiveFile() = default;
    /// Unbuffered. A failure is ignored.
    virtual void append(std::string_view bytes) = 0;
};

}  // namespace qm::platform
