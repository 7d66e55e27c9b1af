/*
 * Reads archive entries by name through an index built once in the constructor, with libzip as the
 * fallback. `walk_directory` finds the end record, parses the directory behind it and fills
 * `places_`; when it refuses, `places_` stays empty and reads go to a `ZipReader`. With an index,
 * `read` answers a missing ASCII name at once and hands a found one to `read_plainly`, which
 * returns bytes only when length and CRC agree. A refusal costs time, not the answer, so a check
 * here may be stricter than the format but must not be looser.
 */
#include "base/zip_entry_reader.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>

#include "base/guarded.h"
#include "base/text.h"

namespace qm {
namespace {

// The fixed parts of an archive's records, as the zip format lays them out.
constexpr std::uint32_t directory_end_mark = 0x06054b50;
// Starts the 20-byte zip64 locator, which stands directly before the end record.
constexpr std::uint32_t large_directory_locator_mark = 0x07064b50;
constexpr std::uint32_t directory_entry_mark = 0x02014b50;
constexpr std::uint32_t local_header_mark = 0x04034b50;
constexpr std::size_t directory_end_size = 22;
constexpr std::size_t largest_archive_comment = 0xffff;
constexpr std::size_t directory_entry_size = 46;
constexpr std::size_t local_header_size = 30;
constexpr std::uint16_t encrypted_flag = 1 << 0;
constexpr std::uint16_t utf8_flag = 1 << 11;
constexpr std::uint16_t stored = 0;
constexpr std::uint16_t deflated = 8;
// Extra fields that change what a directory entry says.
constexpr std::uint16_t large_sizes_field = 0x0001;
// Carries a UTF-8 name that replaces the one in the entry, so a lookup by the entry's own bytes
// could miss it.
constexpr std::uint16_t unicode_name_field = 0x7075;
constexpr std::uint16_t unicode_comment_field = 0x6375;

// Does not check bounds: callers make sure that `at + length` lies within `bytes`. It goes from
// the last byte down, so the bytes 50 4b give 0x4b50, and the cast keeps a byte above 0x7f from
// being sign-extended over the others.
std::uint64_t little_endian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint64_t value = 0;
    for (std::size_t index = length; index-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    }
    return value;
}

std::uint16_t u16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(little_endian(bytes, at, 2));
}

std::uint32_t u32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(little_endian(bytes, at, 4));
}

// Allocates `length` bytes before reading, so callers bound it first by the file's length or a
// limit. A short read counts as a failure and gives nothing, not a partial string.
std::optional<std::string> read_at(std::ifstream& file, std::uint64_t offset, std::uint64_t length) {
    std::string bytes(length, '\0');
    if (!file.seekg(static_cast<std::streamoff>(offset)) ||
        !file.read(bytes.data(), static_cast<std::streamsize>(length))) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::uint64_t> length_of(std::ifstream& file) {
    if (!file.seekg(0, std::ios::end)) return std::nullopt;
    const auto end = file.tellg();
    if (end < 0) return std::nullopt;
    return static_cast<std::uint64_t>(end);
}

bool is_ascii(std::string_view text) {
    return std::ranges::all_of(text, [](char letter) { return static_cast<unsigned char>(letter) < 0x80; });
}

/// Whether the extra fields are well formed and none of them changes the entry.
bool are_plain_extra_fields(std::string_view fields) {
    std::size_t at = 0;
    while (at < fields.size()) {
        // A field is a 2-byte id, a 2-byte length and that many bytes, so a length of 5 puts the
        // next field 9 bytes on. One to three bytes left over cannot hold an id and a length.
        if (fields.size() - at < 4) return false;
        const auto id = u16(fields, at);
        const auto length = u16(fields, at + 2);
        if (id == large_sizes_field || id == unicode_name_field || id == unicode_comment_field) return false;
        if (fields.size() - at - 4 < length) return false;
        at += 4 + length;
    }
    return true;
}

/// The bytes of a deflated entry, if they inflate to exactly `size` bytes with nothing left over.
std::optional<std::string> inflated(std::string& compressed, std::uint64_t size) {
    z_stream stream{};
    // Negative window bits mean raw deflate data, without the zlib header and checksum, which is
    // how zip stores it.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
    const Finally end{[&] { inflateEnd(&stream); }};
    // One byte more than the entry should have, to notice a longer one.
    std::string bytes(size + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    // `size + 1` still fits 32 bits, because the walk refuses an entry whose size reads
    // 0xffffffff.
    stream.avail_out = static_cast<uInt>(bytes.size());
    // One call has to finish the stream. An entry that claims 10 bytes and holds 11 fills the
    // buffer, but `total_out` is then 11 and the entry is refused; so are input bytes left after
    // the stream's end.
    if (inflate(&stream, Z_FINISH) != Z_STREAM_END || stream.avail_in != 0 || stream.total_out != size) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace

// Opening the fallback right away lets an archive that libzip cannot open throw here rather than
// at the first read.
ZipEntryReader::ZipEntryReader(const fs::path& archive) : archive_{archive} {
    if (!walk_directory()) reader_.emplace(archive);
}

ZipEntryReader::~ZipEntryReader() = default;

// Opens the fallback on first need, from const methods too, and without a lock.
const ZipReader& ZipEntryReader::reader() const {
    if (!reader_) reader_.emplace(archive_);
    return *reader_;
}

/// Takes only a directory that is plainly well formed, in one piece and of the classic size.
bool ZipEntryReader::walk_directory() {
    std::ifstream file{archive_, std::ios::binary};
    const auto file_length = file ? length_of(file) : std::nullopt;
    if (!file_length || *file_length < directory_end_size) return false;
    // The end record is 22 bytes and a comment of at most 65535, so it starts within the last
    // 65557 bytes. A shorter file is read whole, with `tail_start` at 0.
    const auto tail_start =
        *file_length - std::min<std::uint64_t>(*file_length, directory_end_size + largest_archive_comment);
    const auto tail = read_at(file, tail_start, *file_length - tail_start);
    if (!tail) return false;

    // Another mark in the tail, as in a stored archive inside this one, leaves a choice to make.
    std::optional<std::size_t> end_at;
    // A mark counts only with 22 bytes from it onwards, which keeps the fixed fields read below
    // inside the tail.
    for (std::size_t at = 0; at + directory_end_size <= tail->size(); ++at) {
        if (u32(*tail, at) != directory_end_mark) continue;
        if (end_at) return false;
        end_at = at;
    }
    if (!end_at) return false;
    const auto end = std::string_view{*tail}.substr(*end_at);
    const auto entry_count = u16(end, 10);
    const std::uint64_t directory_size = u32(end, 12);
    const std::uint64_t directory_offset = u32(end, 16);
    const auto end_offset = tail_start + *end_at;
    // Fields at their highest value point to zip64 records. With fewer than 20 bytes before the
    // end record, a locator would lie outside the tail, unless the tail is the whole file and has
    // no room for one.
    const bool is_large =
        entry_count == 0xffff || directory_size == 0xffffffff || directory_offset == 0xffffffff ||
        (*end_at < 20 ? tail_start > 0 : u32(*tail, *end_at - 20) == large_directory_locator_mark);
    // Accepts a single disk, a comment that reaches exactly to the file's end, and a directory
    // that ends where the end record starts. Offset 1000 and size 200 need the record at 1200; 50
    // bytes put in front of the archive would move it to 1250 and be refused.
    if (is_large || u16(end, 4) != 0 || u16(end, 6) != 0 || u16(end, 8) != entry_count ||
        directory_end_size + u16(end, 20) != end.size() || directory_offset + directory_size != end_offset) {
        return false;
    }

    std::string directory_bytes;
    // A directory that starts inside the tail is cut from it, which saves a second read. The check
    // above keeps the cut in range.
    if (directory_offset >= tail_start) {
        directory_bytes = tail->substr(directory_offset - tail_start, directory_size);
    } else if (auto read = read_at(file, directory_offset, directory_size)) {
        directory_bytes = std::move(*read);
    } else {
        return false;
    }
    const std::string_view directory = directory_bytes;

    // Filled aside and moved into `places_` only at the end, so a refusal halfway leaves no
    // partial index.
    std::unordered_map<std::string, Place> places;
    std::size_t at = 0;
    for (std::size_t index = 0; index < entry_count; ++index) {
        if (directory.size() - at < directory_entry_size || u32(directory, at) != directory_entry_mark) {
            return false;
        }
        const auto flags = u16(directory, at + 8);
        // The sizes and CRC come from the directory, since a local header may hold zeros for them
        // when they follow the data.
        const Place place{.local_header = u32(directory, at + 42),
                          .compressed_size = u32(directory, at + 20),
                          .size = u32(directory, at + 24),
                          .crc = u32(directory, at + 16),
                          .method = u16(directory, at + 10),
                          .flags = flags};
        const std::size_t name_length = u16(directory, at + 28);
        const std::size_t extra_length = u16(directory, at + 30);
        const std::size_t comment_length = u16(directory, at + 32);
        const auto variable_length = name_length + extra_length + comment_length;
        if (directory.size() - at - directory_entry_size < variable_length) return false;
        const auto name = directory.substr(at + directory_entry_size, name_length);
        const auto extra = directory.substr(at + directory_entry_size + name_length, extra_length);
        const auto comment =
            directory.substr(at + directory_entry_size + name_length + extra_length, comment_length);
        // A value of 0xffffffff stands for one kept in a zip64 field. An entry on another disk, or
        // flagged as UTF-8 without being so, is refused as well.
        if (place.local_header == 0xffffffff || place.compressed_size == 0xffffffff ||
            place.size == 0xffffffff || u16(directory, at + 34) != 0 || !are_plain_extra_fields(extra) ||
            ((flags & utf8_flag) && !(is_utf8(name) && is_utf8(comment)))) {
            return false;
        }
        // The first of two entries of one name is the one found.
        places.try_emplace(std::string{name}, place);
        // An entry with a 9-byte name and nothing else advances by 46 + 9 = 55.
        at += directory_entry_size + variable_length;
    }
    // Bytes left after the last counted entry mean that the count and the size disagree.
    if (at != directory.size()) return false;
    places_ = std::move(places);
    return true;
}

/// Nothing unless the entry's bytes are all there and right. The compressed bytes are held whole, so they are
/// bound by the limit too: an entry of a few bytes may claim a gigabyte of them, which libzip reads piece by
/// piece.
std::optional<std::string> ZipEntryReader::read_plainly(const Place& place, std::size_t limit) const {
    // Gives nothing for an entry over the limit too, so that `ZipReader` raises the error.
    if ((place.flags & encrypted_flag) || (place.method != stored && place.method != deflated) ||
        place.size > limit || place.compressed_size > limit) {
        return std::nullopt;
    }
    std::ifstream file{archive_, std::ios::binary};
    const auto file_length = file ? length_of(file) : std::nullopt;
    const auto header = file_length ? read_at(file, place.local_header, local_header_size) : std::nullopt;
    if (!header || u32(*header, 0) != local_header_mark) return std::nullopt;
    // Uses the local header's own name and extra lengths, as its extra fields can differ from the
    // directory's. A header at 1000 with a 9-byte name and 4 extra bytes puts the data at 1043.
    const auto data_offset = place.local_header + local_header_size + u16(*header, 26) + u16(*header, 28);
    // The offset is compared first so that the subtraction cannot wrap. This also bounds the
    // allocation in `read_at`.
    if (data_offset > *file_length || *file_length - data_offset < place.compressed_size) return std::nullopt;
    auto data = read_at(file, data_offset, place.compressed_size);
    if (!data) return std::nullopt;
    if (place.method == deflated) {
        data = inflated(*data, place.size);
    } else if (data->size() != place.size) {
        return std::nullopt;
    }
    const auto crc = data ? crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(data->data()),
                                  static_cast<uInt>(data->size()))
                          : 0;
    // `data` is tested first, because the 0 that stands in for a failed inflation is also the CRC
    // of an empty entry.
    if (!data || crc != place.crc) return std::nullopt;
    return data;
}

std::optional<std::string> ZipEntryReader::read(const std::string& name, std::size_t limit) const {
    // ASCII names have the same bytes in both encodings that a directory may use; others may need
    // converting, which is left to libzip.
    if (places_ && is_ascii(name)) {
        const auto place = places_->find(name);
        // Final without asking libzip, since `places_` exists only when the whole directory was
        // taken.
        if (place == places_->end()) return std::nullopt;
        if (auto bytes = read_plainly(place->second, limit)) return bytes;
    }
    // The reader that answers for every other case, errors included.
    return reader().read(name, limit);
}

}  // namespace qm
