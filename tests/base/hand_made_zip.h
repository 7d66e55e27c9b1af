#pragma once

#include <zlib.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Zip archives laid out by hand, for the tests of the entry reader.
namespace qm::test {

struct HandMadeEntry {
    std::string name;
    std::string data;
    std::uint16_t flags = 0;
    std::string extra;
    bool wrong_crc = false;
    /// The data as a deflate stream, which is then written in place of the data.
    std::optional<std::string> deflated;
};

inline std::string little_endian(std::uint64_t value, std::size_t length) {
    std::string bytes;
    for (std::size_t index = 0; index < length; ++index, value >>= 8)
        bytes += static_cast<char>(value & 0xff);
    return bytes;
}

/// `data` as a deflate stream that begins with `padding` empty blocks: as long as one likes, for a few bytes.
inline std::string padded_deflate(std::string_view data, std::size_t padding) {
    std::string stream;
    for (std::size_t block = 0; block < padding; ++block)
        stream += std::string_view{"\x00\x00\x00\xff\xff", 5};
    return stream + '\x01' + little_endian(data.size(), 2) + little_endian(~data.size() & 0xffff, 2) +
           std::string{data};
}

/// An archive laid out by hand, so that it may be odd in any way.
inline std::string archive_of(const std::vector<HandMadeEntry>& entries, std::string_view after_end = "") {
    std::string archive;
    std::string directory;
    for (const auto& entry : entries) {
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()),
                               static_cast<uInt>(entry.data.size())) ^
                         (entry.wrong_crc ? 1 : 0);
        const auto& written = entry.deflated.value_or(entry.data);
        const auto common = little_endian(20, 2) + little_endian(entry.flags, 2) +
                            little_endian(entry.deflated ? 8 : 0, 2) + little_endian(0, 4) +
                            little_endian(crc, 4) + little_endian(written.size(), 4) +
                            little_endian(entry.data.size(), 4) + little_endian(entry.name.size(), 2) +
                            little_endian(entry.extra.size(), 2);
        directory += "PK\x01\x02" + little_endian(20, 2) + common + little_endian(0, 10) +
                     little_endian(archive.size(), 4) + entry.name + entry.extra;
        archive += "PK\x03\x04" + common + entry.name + entry.extra + written;
    }
    return archive + directory + "PK\x05\x06" + little_endian(0, 4) + little_endian(entries.size(), 2) +
           little_endian(entries.size(), 2) + little_endian(directory.size(), 4) +
           little_endian(archive.size(), 4) + little_endian(0, 2) + std::string{after_end};
}

inline std::string outcome(const std::function<std::optional<std::string>()>& read) {
    try {
        const auto bytes = read();
        return bytes ? "read " + *bytes : "no entry";
    } catch (const std::exception& error) {
        return std::string{"error: "} + error.what();
    }
}

}  // namespace qm::test
