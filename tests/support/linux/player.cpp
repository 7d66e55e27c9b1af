/*
 * Runs the work on a thread without effective capabilities, so that even root meets ordinary
 * permission checks.
 */
#include "support/player.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace qm::test {

void as_a_player(const std::function<void()>& work) {
    std::thread{[&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
        ASSERT_EQ(syscall(SYS_capget, &header, sets), 0);
        // The raw calls change only the calling thread, so the others keep their rights.
        for (auto& set : sets) set.effective = 0;
        ASSERT_EQ(syscall(SYS_capset, &header, sets), 0);
        work();
    }}.join();
}

}  // namespace qm::test
