#include "platform/disk.h"

#include "platform/data_protection.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace platform;

TEST(ExclusiveFile, ASecondOpenerLeavesItWhole) {
    const TemporaryFolder folder;
    const auto file = child_path(folder.path(), "žluť.log");
    write_file(file, "an earlier run");
    const auto first = ExclusiveFile::open(file);
    ASSERT_TRUE(first);
    first->append("one\n");
    EXPECT_FALSE(ExclusiveFile::open(file));
    first->append("two\n");
    EXPECT_EQ(read_file(file), "one\ntwo\n");
}

TEST(DataProtection, HidesTheSecretAndNoticesTampering) {
    auto sealed = protect_data("hunter2");
    EXPECT_THAT(sealed, Not(HasSubstr("hunter2")));
    EXPECT_EQ(unprotect_data(sealed), "hunter2");
    sealed.back() ^= 1;
    EXPECT_EQ(unprotect_data(sealed), std::nullopt);
    EXPECT_EQ(unprotect_data(""), std::nullopt);
}

}  // namespace
}  // namespace qm::test
