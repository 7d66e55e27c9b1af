#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/paths.h"

struct zip;

namespace qm {

struct ZipEntry {
    std::uint64_t index = 0;
    /// As the archive spells it, so a stranger's input: it becomes a path through `descendant_path`.
    std::string name;
    /// As the archive claims it.
    std::uint64_t size = 0;
    bool is_link = false;

    /// Its name ends in a separator of either system.
    bool is_folder() const { return name.ends_with('/') || name.ends_with('\\'); }
};

/// A zip archive or jar, for one thread at a time. A damaged archive or entry throws.
class ZipReader {
public:
    static constexpr std::size_t default_limit = 64 << 20;

    explicit ZipReader(const fs::path& archive);

    std::vector<ZipEntry> entries() const;
    std::optional<ZipEntry> find(const std::string& name) const;

    /// The entry's bytes; more than `limit` of them is an error.
    std::string read(const ZipEntry& entry, std::size_t limit = default_limit) const;
    /// Nothing when there is no such entry.
    std::optional<std::string> read(const std::string& name, std::size_t limit = default_limit) const;
    void read_chunks(const ZipEntry& entry, const std::function<void(std::string_view)>& take) const;
    /// Writes the entry as a regular file, never as a link, making its folder first.
    void extract(const ZipEntry& entry, const fs::path& file) const;

private:
    ZipEntry entry_at(std::uint64_t index) const;

    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

}  // namespace qm
