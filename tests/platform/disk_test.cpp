/*
 * Checks the platform's file and secret-keeping calls on real data: exclusive opening, renaming
 * that never overwrites, and sealing that notices a changed byte.
 */
#include "platform/disk.h"

#include "base/error.h"
#include "platform/data_protection.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace platform;

TEST(ExclusiveFile, ASecondOpenerLeavesItWhole) {
    const TemporaryFolder folder;
    const auto file = child_path(folder.path(), "žluť.log");
    write_file(file, "an earlier run");
    // Opening empties the file: nothing of "an earlier run" is left at the end.
    const auto first = ExclusiveFile::open(file);
    ASSERT_TRUE(first);
    first->append("one\n");
    // The refused opening must not empty the file on its way, or "one" would be missing below.
    EXPECT_FALSE(ExclusiveFile::open(file));
    first->append("two\n");
    EXPECT_EQ(read_file(file), "one\ntwo\n");
}

TEST(RenameWithoutReplacing, RefusesANameThatIsTaken) {
    const TemporaryFolder folder;
    const auto clip = child_path(folder.path(), "klip.mp4");
    const auto other = child_path(folder.path(), "jiný.mp4");
    write_files(folder.path(), {{"klip.mp4", "a"}, {"jiný.mp4", "b"}});
    EXPECT_THROW(rename_without_replacing(clip, other), ErrorChain);
    // The refusal leaves both files as they were, neither moved nor lost.
    EXPECT_EQ(read_files(folder.path()), (Files{{"jiný.mp4", "b"}, {"klip.mp4", "a"}}));

    fs::remove(other);
    rename_without_replacing(clip, other);
    EXPECT_EQ(read_files(folder.path()), (Files{{"jiný.mp4", "a"}}));
}

TEST(DataProtection, HidesTheSecretAndNoticesTampering) {
    auto sealed = protect_data("hunter2");
    EXPECT_THAT(sealed, Not(HasSubstr("hunter2")));
    EXPECT_EQ(unprotect_data(sealed), "hunter2");
    // Flips a single bit of the last byte. The result must be no value, not a slightly different
    // text.
    sealed.back() ^= 1;
    EXPECT_EQ(unprotect_data(sealed), std::nullopt);
    EXPECT_EQ(unprotect_data(""), std::nullopt);
}

}  // namespace
}  // namespace qm::test
