/*
 * Holds ZipEntryReader to the behaviour of ZipReader: both read the same archives, and their
 * results must agree, whether bytes, a missing entry or an error. The expected outcome is never
 * written down, so a change to one reader's messages needs the same change in the other.
 */
#include "base/zip_entry_reader.h"

#include <zlib.h>

#include "base/hand_made_zip.h"
#include "support/fixtures.h"

namespace qm {
namespace {

using namespace test;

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
    // Each key also becomes a file name, so it may hold only characters that a file name allows.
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
        // The limit of 2 is exactly the length of "{}", so those entries just fit while longer
        // ones exceed it.
        for (const auto& [name, limit] :
             {std::pair{"a.json", 1 << 20}, {"a.json", 2}, {"missing", 1 << 20}}) {
            EXPECT_EQ(outcome([&] { return ZipEntryReader{archive}.read(name, limit); }),
                      outcome([&] { return ZipReader{archive}.read(name, limit); }))
                << what << ", " << name << " up to " << limit;
        }
    }
    // The readers are built inside the lambdas, so failing to open the file is compared as well.
    EXPECT_EQ(outcome([&] { return ZipEntryReader{scratch("missing.zip")}.read("a.json"); }),
              outcome([&] { return ZipReader{scratch("missing.zip")}.read("a.json"); }));
}

}  // namespace
}  // namespace qm
