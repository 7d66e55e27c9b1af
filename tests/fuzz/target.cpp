/*
 * Holds what the fuzz targets share: a filter for permitted exceptions, a check that throws, and
 * the two forms of an archive. Seeds come as a real zip or as a listing, and `write_archive` tells
 * them apart by their first byte.
 */
#include "fuzz/target.h"

#include "base/error.h"
#include "base/text.h"

namespace qm::fuzz {
namespace {

constexpr std::string_view entry_start = "\f";

}  // namespace

void allowing_refusal(const std::function<void()>& work) {
    try {
        work();
    } catch (const ErrorChain&) {
        // The launcher's own "no".
    } catch (const fs::filesystem_error&) {
        // A name that the system does not take, or a file where a folder must be.
    }
}

void require(bool holds, std::string_view promise) {
    if (!holds) fail("broken promise: {}", promise);
}

std::string archive_listing(const test::Files& entries) {
    std::string listing;
    for (const auto& [name, bytes] : entries) listing += fmt::format("{}{}\n{}", entry_start, name, bytes);
    return listing;
}

std::string archive_bytes(const test::Files& entries) {
    const TemporaryFolder folder;
    test::write_zip(folder.path() / "seed.zip", entries);
    return read_file(folder.path() / "seed.zip");
}

void write_archive(const fs::path& archive, const std::string& input) {
    if (!input.starts_with(entry_start)) return write_file(archive, input);
    test::Files entries;
    // "\fa.txt\nhi\fb\n" gives "a.txt" with the bytes "hi" and an empty "b". Where a name occurs
    // twice, the later entry wins.
    for (const auto& entry : split(input.substr(entry_start.size()), entry_start)) {
        // Without a newline, `find` returns `npos` and the whole entry is the name.
        const auto name = entry.substr(0, entry.find('\n'));
        entries[lossy_utf8(name)] = without_prefix(std::string_view{entry}.substr(name.size()), "\n");
    }
    test::write_zip(archive, entries);
}

}  // namespace qm::fuzz
