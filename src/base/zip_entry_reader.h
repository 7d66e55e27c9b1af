#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/paths.h"
#include "base/zip_reader.h"

namespace qm {

/// Reads entries by name as `ZipReader` does, with the same answers and errors, but walks the archive's
/// directory itself. Opening a `ZipReader` turns the date of every entry into local time, which takes a
/// lock that the whole process shares: for a jar of many classes that is most of the work, and threads
/// that open jars at once wait for each other. Whatever this walk does not take plainly, it leaves to
/// `ZipReader`. For one thread at a time.
class ZipEntryReader {
public:
    explicit ZipEntryReader(const fs::path& archive);
    ~ZipEntryReader();

    /// Nothing when there is no such entry; more than `limit` bytes is an error.
    std::optional<std::string> read(const std::string& name,
                                    std::size_t limit = ZipReader::default_limit) const;

private:
    struct Place {
        std::uint64_t local_header = 0;
        std::uint64_t compressed_size = 0;
        std::uint64_t size = 0;
        std::uint32_t crc = 0;
        std::uint16_t method = 0;
        std::uint16_t flags = 0;
    };

    bool walk_directory();
    std::optional<std::string> read_plainly(const Place& place, std::size_t limit) const;
    const ZipReader& reader() const;

    fs::path archive_;
    /// Empty unless the walk took the whole directory.
    std::optional<std::unordered_map<std::string, Place>> places_;
    mutable std::optional<ZipReader> reader_;
};

}  // namespace qm
