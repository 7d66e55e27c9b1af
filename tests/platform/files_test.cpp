// What the code above the platform layer takes for granted of files, and Windows does not give by itself.

#include <thread>

#include "base/removal.h"
#include "base/zip_reader.h"
#include "core/staging.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

class FilesTest : public testing::Test {
protected:
    // Takes UTF-8 names with forward slashes, several levels deep if needed, below the temporary
    // folder.
    fs::path at(std::string_view name) const { return descendant_path(folder.path(), name); }

    const TemporaryFolder folder;
};

TEST_F(FilesTest, ALongCzechPathWorksFromWritingToRemoving) {
    // The size counts bytes, so the loop stops at 515 of them, which is 361 characters: more than
    // the 260 that Windows traditionally allows in a path.
    std::string deep = "svět";
    while (deep.size() < 500) deep += "/příliš žluťoučký kůň";
    // The line ends and the 0x1A byte would not survive text mode on Windows, so a change in the
    // bytes shows a file opened the wrong way.
    const std::string bytes{"a\r\n\x1a\nb", 6};
    write_file(at(deep + "/a"), bytes);
    replace_with_copy(at(deep + "/a"), at(deep + "/b"), Flush::Yes);
    EXPECT_EQ(read_files(folder.path()), (Files{{deep + "/a", bytes}, {deep + "/b", bytes}}));

    write_zip(at(deep + "/c.zip"), {{"x", bytes}});
    EXPECT_EQ(ZipReader{at(deep + "/c.zip")}.entries().size(), 1U);
    remove_tree(at("svět"));
    EXPECT_THAT(list_folder(folder.path()), IsEmpty());
}

TEST_F(FilesTest, AReadOnlyFileIsCopiedDatedReplacedAndRemoved) {
    write_file(at("world/a"), "old");
    // Windows refuses to overwrite or delete a file marked read-only, so each step below has to
    // cope with that.
    fs::permissions(at("world/a"), fs::perms::owner_read);
    replace_with_copy(at("world/a"), at("world/b"), Flush::Yes);
    // Half a year back, so a date that was not set cannot pass for it.
    const auto last_summer = fs::last_write_time(at("world/a")) - 24h * 183;
    fs::last_write_time(at("world/b"), last_summer);
    EXPECT_EQ(fs::last_write_time(at("world/b")), last_summer);

    // Only this file changes; the copy made before keeps "old".
    replace_file(at("world/a"), "new");
    EXPECT_EQ(read_files(at("world")), (Files{{"a", "new"}, {"b", "old"}}));
    remove_tree(at("world"));
    EXPECT_FALSE(path_exists(at("world")));
}

TEST_F(FilesTest, AReaderStopsNeitherARenameNorAReplacement) {
    write_files(folder.path(), {{"clip", "1"}, {"store", "old"}});
    // Stays open through the rename and until the end of the test.
    const std::ifstream player{at("clip"), std::ios::binary};
    fs::rename(at("clip"), at("renamed"));

    // Holds the file open for 50 ms and then lets go. Where an open file blocks its replacement,
    // replace_file has to outlast that time instead of failing at the first try.
    const std::jthread scanner{[held = std::ifstream{at("store")}]() mutable {
        std::this_thread::sleep_for(50ms);
        held.close();
    }};
    replace_file(at("store"), "new");
    EXPECT_EQ(read_files(folder.path()), (Files{{"renamed", "1"}, {"store", "new"}}));
}

}  // namespace
}  // namespace qm::test
