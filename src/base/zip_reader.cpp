/*
 * Wraps a read-only libzip handle, discarded with the object, and turns libzip's failures into
 * thrown errors. Lookups by index or name produce a `ZipEntry`, and both `read` and `extract` draw
 * its content through `read_chunks`, which holds it to the claimed size. Content is opened by the
 * entry's index, so an entry must go back to the reader that gave it.
 */
#include "base/zip_reader.h"

#include <zip.h>

#include "base/error.h"
#include "base/files.h"
#include "base/guarded.h"

namespace qm {
namespace {

zip* open_archive(const fs::path& archive) {
    int code = 0;
    if (auto* opened = zip_open(to_text(archive).c_str(), ZIP_RDONLY, &code)) return opened;
    // There is no handle to ask for a message yet, so one is built from the code. The guard
    // releases it after `fail` has used the text and thrown.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const Finally release{[&] { zip_error_fini(&error); }};
    fail("{}", zip_error_strerror(&error));
}

bool is_link(zip* archive, std::uint64_t index) {
    constexpr zip_uint32_t type_bits = 0170000;
    constexpr zip_uint32_t link_type = 0120000;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // The upper 16 bits hold the Unix mode: 0xA1FF0000 gives 0120777, whose type bits are 0120000,
    // a link.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & type_bits) == link_type;
}

}  // namespace

ZipReader::ZipReader(const fs::path& archive) : archive_{open_archive(archive), zip_discard} {}

ZipEntry ZipReader::entry_at(std::uint64_t index) const {
    zip_stat_t facts;
    if (zip_stat_index(archive_.get(), index, 0, &facts) != 0) fail("{}", zip_strerror(archive_.get()));
    return {index, facts.name, facts.size, is_link(archive_.get(), index)};
}

std::vector<ZipEntry> ZipReader::entries() const {
    std::vector<ZipEntry> entries;
    const auto count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) entries.push_back(entry_at(index));
    return entries;
}

std::optional<ZipEntry> ZipReader::find(const std::string& name) const {
    const auto index = zip_name_locate(archive_.get(), name.c_str(), 0);
    if (index < 0) return std::nullopt;
    return entry_at(index);
}

// The view given to `take` points into a buffer that the next chunk overwrites, so `take` must
// copy what it keeps.
void ZipReader::read_chunks(const ZipEntry& entry, const std::function<void(std::string_view)>& take) const {
    auto* file = zip_fopen_index(archive_.get(), entry.index, 0);
    if (!file) fail("{}: {}", entry.name, zip_strerror(archive_.get()));
    const Finally close{[&] { zip_fclose(file); }};

    char chunk[64 * 1024];
    std::uint64_t total = 0;
    while (const auto length = zip_fread(file, chunk, sizeof chunk)) {
        if (length < 0) fail("{}: {}", entry.name, zip_file_strerror(file));
        total += length;
        // Checked before `take` sees the chunk. An entry of 100000 bytes arrives as at most that
        // many, and one byte more throws.
        if (total > entry.size) fail("{}: longer than the archive says", entry.name);
        take({chunk, static_cast<std::size_t>(length)});
    }
}

std::string ZipReader::read(const ZipEntry& entry, std::size_t limit) const {
    // Together with the check in `read_chunks`, this keeps `bytes` within the limit even when the
    // claimed size is false.
    if (entry.size > limit) fail("{}: too large", entry.name);
    std::string bytes;
    read_chunks(entry, [&](std::string_view chunk) { bytes += chunk; });
    return bytes;
}

std::optional<std::string> ZipReader::read(const std::string& name, std::size_t limit) const {
    const auto entry = find(name);
    if (!entry) return std::nullopt;
    return read(*entry, limit);
}

void ZipReader::extract(const ZipEntry& entry, const fs::path& file) const {
    FileWriter writer{file};
    read_chunks(entry, [&](std::string_view chunk) { writer.write(chunk); });
    writer.close();
}

}  // namespace qm
