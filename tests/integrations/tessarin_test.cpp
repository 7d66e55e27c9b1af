/*
 * Checks which addresses count as a local pipe under the Windows rules, which are chosen by an
 * argument and not by the system running the test.
 */
#include <gtest/gtest.h>

#include "integrations/tessarin/pipe.h"

namespace qm::integrations {
namespace {

TEST(Tessarin, OnWindowsOnlyALocalPipeIsOpened) {
    for (const auto* address : {R"(\\.\pipe\tessarin-api)", R"(\\.\PIPE\LOCAL\tessarin)"})
        EXPECT_TRUE(is_local_pipe_address(address, System::Windows)) << address;
    // Another machine, a plain file, ways out through ".." with either slash, and a prefix with no
    // pipe name after it.
    for (const auto* address :
         {R"(\\server\pipe\tessarin)", R"(C:\token.txt)", R"(\\.\pipe\..\UNC\server\pipe\a)",
          R"(\\.\pipe\a/../../PhysicalDrive0)", R"(\\.\pipe\)", ""})
        EXPECT_FALSE(is_local_pipe_address(address, System::Windows)) << address;
}

}  // namespace
}  // namespace qm::integrations
