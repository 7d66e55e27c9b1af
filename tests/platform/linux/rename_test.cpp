/*
 * Runs the rename on threads whose system refuses chosen calls, so that one machine can stand in
 * for older kernels and poorer file systems. Each case gets its own folder, thread and seccomp
 * filter. The thread renames onto a taken name and then onto a free one, and leaves the error
 * texts for the main thread to check.
 */
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <thread>
#include <vector>

#include "platform/disk.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace platform;

/// What this thread's system answers to the calls that a rename without replacing may use. 0 lets a call
/// through.
struct Refusals {
    int rename = 0;
    int link = 0;
};

/// False when the system lets no filter be set.
bool refuse_on_this_thread(const Refusals& refusals) {
    // The call's number is loaded once; the comparisons that follow all use it.
    std::vector<sock_filter> program{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    const auto answer = [&](long call, int error) {
        if (error == 0) return;
        // A match goes on to the next instruction, which returns the error; anything else skips
        // it. For {.rename = EINVAL} the program is load, compare, return EINVAL, allow.
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(call), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<__u32>(error)));
    };
    answer(SYS_renameat2, refusals.rename);
#ifdef SYS_link
    // Some architectures have only linkat, so this number may not exist.
    answer(SYS_link, refusals.link);
#endif
    answer(SYS_linkat, refusals.link);
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // Without this promise the kernel refuses a filter from an unprivileged thread.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

TEST(RenameWithoutReplacing, FallsBackWhereTheSystemOrTheFileSystemCannot) {
    struct Case {
        const char* system;
        Refusals refusals;
    };
    const Case cases[] = {
        {"an older kernel", {.rename = ENOSYS}},
        {"a file system that cannot refuse in the rename", {.rename = EINVAL}},
        {"FAT", {.rename = EINVAL, .link = EPERM}},
        {"an older kernel on a file system without hard links", {.rename = ENOSYS, .link = EOPNOTSUPP}},
    };
    for (const auto& [system, refusals] : cases) {
        const TemporaryFolder folder;
        const auto clip = child_path(folder.path(), "Duel.mp4");
        const auto free_name = child_path(folder.path(), "Duel vyhrán.mp4");
        const auto taken_name = child_path(folder.path(), "Taken.mp4");
        write_file(clip, "clip");
        write_file(taken_name, "another clip");

        bool filtered = false;
        std::string taken_error;
        std::string free_error;
        // A filter cannot be taken off again, so it goes on a thread that ends with the case.
        std::thread{[&] {
            filtered = refuse_on_this_thread(refusals);
            if (!filtered) return;
            // The taken name comes first, since a successful rename would leave no clip for a
            // second try.
            taken_error = error_of([&] { rename_without_replacing(clip, taken_name); });
            free_error = error_of([&] { rename_without_replacing(clip, free_name); });
        }}.join();
        if (!filtered) GTEST_SKIP() << "this system sets no call filter";

        EXPECT_EQ(taken_error, std::generic_category().message(EEXIST)) << system;
        EXPECT_EQ(read_file(taken_name), "another clip") << system;
        EXPECT_EQ(free_error, "no error") << system;
        EXPECT_FALSE(fs::exists(clip)) << system;
        EXPECT_EQ(read_file(free_name), "clip") << system;
    }
}

}  // namespace
}  // namespace qm::test
