/*
 * Checks the rules that keep outside names inside their folder, and the zip reader's handling of
 * sound and damaged archives. The path tests go from single names to relative paths to containment
 * of resolved paths. The zip test writes one archive, reads it, then damages the same bytes step
 * by step.
 */
#include "base/zip_reader.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace std::string_view_literals;

TEST(Paths, ANameFromOutsideCannotLeaveItsFolder) {
    // The sv suffix keeps the zero byte in "a\0b"; as a C string it would end after "a" and be a
    // valid name.
    for (const auto name : {""sv, "."sv, ".."sv, ". ."sv, "a/b"sv, "a\\b"sv, "C:x"sv, "a\0b"sv}) {
        EXPECT_THAT(error_of([&] { child_path("top", name); }), StartsWith("invalid name")) << name;
    }
    for (const auto* relative : {"", "/", "/etc/x", "a/../../b", "a//b", "a\\..\\b", "C:/x", "a/./b"}) {
        EXPECT_THAT(error_of([&] { descendant_path("top", relative); }), StartsWith("invalid path"))
            << relative;
    }
    // Only a whole ".." part is refused, so "..a" passes, and the closing slash adds no empty
    // part.
    EXPECT_EQ(descendant_path("top", "Můj svět/..a/"), fs::path{"top"} / u8"Můj svět" / "..a");
}

TEST(Paths, AClosingDotOrSpaceIsPlainOnlyWhereTheSystemKeepsIt) {
    // Linux keeps "survival." apart from "survival"; Windows drops the dot and would open the other folder.
    const bool dropped = fs::path::preferred_separator == '\\';
    for (const auto* name : {"survival.", "survival ", "v1. ."})
        EXPECT_EQ(is_plain_name(name), !dropped) << name;
    for (const auto* name : {"survival", "..survival", "1.20.1", ". a"})
        EXPECT_TRUE(is_plain_name(name)) << name;
}

TEST(Paths, ContainmentComparesWholeResolvedNames) {
    const TemporaryFolder top;
    const auto data = top.path() / "data";
    fs::create_directories(data);
    EXPECT_TRUE(is_within(top.path() / "other" / ".." / "data" / "", data));
    EXPECT_TRUE(is_below(data / "missing" / "deeper", data));
    EXPECT_FALSE(is_below(data, data));
    // "data2" begins with the text of "data", so comparing plain strings would wrongly call it
    // inside.
    EXPECT_FALSE(is_within(top.path() / "data2", data));
    EXPECT_FALSE(is_within(data / ".." / "x", data));
}

TEST(ZipReader, ReadsEntriesAndRefusesDamage) {
    const TemporaryFolder folder;
    const auto archive = child_path(folder.path(), "žluť.zip");
    write_zip(archive, {{"a/ž.txt", "stored as it is"}, {"big", std::string(100'000, 'x')}});
    {
        const ZipReader reader{archive};
        EXPECT_EQ(reader.read("a/ž.txt"), "stored as it is");
        EXPECT_EQ(reader.read("missing"), std::nullopt);
        // The entry holds 100,000 bytes, one more than this limit.
        EXPECT_EQ(error_of([&] { reader.read("big", 99'999); }), "big: too large");
    }
    auto bytes = read_file(archive);
    // The first ".txt" is in the entry's local header. Six bytes on from its dot is past the end
    // of the name, so the name can still be found and only reading it fails.
    bytes[bytes.find(".txt") + 6] ^= 1;
    write_file(archive, bytes);
    EXPECT_THAT(error_of([&] { ZipReader{archive}.read("a/ž.txt"); }), StartsWith("a/ž.txt: "));
    // Half the file lacks the directory at a zip's end, so opening it must already fail.
    write_file(archive, bytes.substr(0, bytes.size() / 2));
    EXPECT_NE(error_of([&] { ZipReader{archive}; }), "no error");
}

}  // namespace
}  // namespace qm::test
