/*
 * Tries the recycle bin and the hidden mark on real files in temporary folders and reads the
 * outcome back from the file system.
 */
#include "platform/file_manager.h"

#include "platform/windows/win32.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace platform;

TEST(RecycleBin, TakesOnlyTheNamedFileAndRefusesWhatIsNotThere) {
    const TemporaryFolder folder;
    // Both names share their beginning and hold Czech letters, so a loose match would take the
    // neighbour too.
    const auto clip = child_path(folder.path(), "2026-01-02 03-04-05 žluťoučký.mp4");
    const auto neighbour = child_path(folder.path(), "2026-01-02 03-04-05 kůň.mp4");
    write_file(clip, "clip");
    write_file(neighbour, "another clip");

    move_to_recycle_bin(clip);
    EXPECT_FALSE(fs::exists(clip));
    EXPECT_ANY_THROW(move_to_recycle_bin(clip));
    EXPECT_EQ(read_file(neighbour), "another clip");
}

TEST(FileManager, AHiddenMarkKeepsTheThumbnailsOutOfSight) {
    const TemporaryFolder folder;
    const auto thumbnails = child_path(folder.path(), ".thumbs");
    fs::create_directory(thumbnails);
    mark_hidden(thumbnails);
    EXPECT_TRUE(GetFileAttributesW(thumbnails.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    // A missing path must be passed over quietly, as an exception would fail the test.
    mark_hidden(child_path(folder.path(), "missing"));
}

}  // namespace
}  // namespace qm::test
