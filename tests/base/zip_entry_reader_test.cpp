#include "base/zip_entry_reader.h"

#include <zlib.h>

#include <cstdlib>
#include <new>

#include "support/fixtures.h"

namespace {

// Every block of this program comes from here, so that a test can see the largest that a thread asked for.
thread_local bool watching_blocks = false;
thread_local std::size_t largest_block = 0;

void* new_block(std::size_t size) noexcept {
    if (watching_blocks) largest_block = std::max(largest_block, size);
    return std::malloc(size == 0 ? 1 : size);
}

void* new_block_or_throw(std::size_t size) {
    if (auto* block = new_block(size)) return block;
    throw std::bad_alloc{};
}

}  // namespace

void* operator new(std::size_t size) {
    return new_block_or_throw(size);
}
void* operator new[](std::size_t size) {
    return new_block_or_throw(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return new_block(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return new_block(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

namespace qm {
namespace {

using namespace test;

/// The largest block that this thread asks for while the object lives.
class LargestBlock {
public:
    LargestBlock() {
        largest_block = 0;
        watching_blocks = true;
    }
    LargestBlock(const LargestBlock&) = delete;
    LargestBlock& operator=(const LargestBlock&) = delete;
    ~LargestBlock() { watching_blocks = false; }

    std::size_t size() const { return largest_block; }
};

struct HandMadeEntry {
    std::string name;
    std::string data;
    std::uint16_t flags = 0;
    std::string extra;
    bool wrong_crc = false;
    /// The data as a deflate stream, which is then written in place of the data.
    std::optional<std::string> deflated;
};

std::string little_endian(std::uint64_t value, std::size_t length) {
    std::string bytes;
    for (std::size_t index = 0; index < length; ++index, value >>= 8)
        bytes += static_cast<char>(value & 0xff);
    return bytes;
}

/// `data` as a deflate stream that begins with `padding` empty blocks: as long as one likes, for a few bytes.
std::string padded_deflate(std::string_view data, std::size_t padding) {
    std::string stream;
    for (std::size_t block = 0; block < padding; ++block)
        stream += std::string_view{"\x00\x00\x00\xff\xff", 5};
    return stream + '\x01' + little_endian(data.size(), 2) + little_endian(~data.size() & 0xffff, 2) +
           std::string{data};
}

/// An archive laid out by hand, so that it may be odd in any way.
std::string archive_of(const std::vector<HandMadeEntry>& entries, std::string_view after_end = "") {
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

std::string outcome(const std::function<std::optional<std::string>()>& read) {
    try {
        const auto bytes = read();
        return bytes ? "read " + *bytes : "no entry";
    } catch (const std::exception& error) {
        return std::string{"error: "} + error.what();
    }
}

class ZipEntries : public LauncherTest {};

TEST_F(ZipEntries, AreReadByNameAsTheFullReaderReadsThem) {
    const auto made = scratch("made.zip");
    std::string long_text(5000, 'a');
    long_text += "end";
    write_zip(made, {{"a.json", long_text}, {"b", "b"}});
    const auto made_bytes = read_file(made);
    auto damaged = made_bytes;
    damaged[60] ^= 0x55;
    // Gives the entry "b" the name "a.json".
    const auto unicode_name = little_endian(0x7075, 2) + little_endian(11, 2) + "\x01" +
                              little_endian(crc32(0, reinterpret_cast<const Bytef*>("b"), 1), 4) + "a.json";
    const std::map<std::string, std::string> archives{
        {"deflated", made_bytes},
        {"deflated, with damaged data", damaged},
        {"cut short", made_bytes.substr(0, made_bytes.size() - 10)},
        {"stored", archive_of({{"x", ""}, {"a.json", "{}"}})},
        {"deflated with empty blocks",
         archive_of({{"a.json", "{}", 0, "", false, padded_deflate("{}", 1000)}})},
        {"with an empty entry", archive_of({{"a.json", ""}})},
        {"two entries of one name", archive_of({{"a.json", "first"}, {"a.json", "second"}})},
        {"with a wrong checksum", archive_of({{"a.json", "{}", 0, "", true}})},
        {"encrypted", archive_of({{"a.json", "{}", 1}})},
        {"named anew in an extra field", archive_of({{"b", "{}", 0, unicode_name}})},
        {"with a cut extra field", archive_of({{"a.json", "{}", 0, "\x01"}})},
        {"with a bad UTF-8 name", archive_of({{"\xff", "", 1 << 11}, {"a.json", "{}"}})},
        {"holding a stored archive",
         archive_of({{"inner.zip", archive_of({{"a.json", "inner"}})}, {"a.json", "outer"}})},
        {"with bytes after its end", archive_of({{"a.json", "{}"}}, "more")},
        {"empty", archive_of({})},
        {"no archive", "PK not a zip"},
        {"an empty file", ""},
    };
    for (const auto& [what, bytes] : archives) {
        const auto archive = scratch(what + ".zip");
        write_file(archive, bytes);
        for (const auto& [name, limit] :
             {std::pair{"a.json", 1 << 20}, {"a.json", 2}, {"missing", 1 << 20}}) {
            EXPECT_EQ(outcome([&] { return ZipEntryReader{archive}.read(name, limit); }),
                      outcome([&] { return ZipReader{archive}.read(name, limit); }))
                << what << ", " << name << " up to " << limit;
        }
    }
    EXPECT_EQ(outcome([&] { return ZipEntryReader{scratch("missing.zip")}.read("a.json"); }),
              outcome([&] { return ZipReader{scratch("missing.zip")}.read("a.json"); }));
}

TEST_F(ZipEntries, HoldNoMoreCompressedBytesThanTheLimit) {
    // Two bytes that take eight megabytes to say.
    const auto archive = scratch("padded.zip");
    write_file(archive, archive_of({{"a.json", "{}", 0, "", false, padded_deflate("{}", (8 << 20) / 5)}}));
    constexpr std::size_t limit = 1 << 20;
    const ZipEntryReader reader{archive};
    const LargestBlock largest;
    EXPECT_EQ(outcome([&] { return reader.read("a.json", limit); }), "read {}");
    EXPECT_LE(largest.size(), limit);
}

}  // namespace
}  // namespace qm
