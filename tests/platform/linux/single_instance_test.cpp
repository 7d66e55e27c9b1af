#include "platform/single_instance.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "base/random.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace platform;

/// Lets this process open no new descriptor while the object lives.
class NoDescriptorsLeft {
public:
    NoDescriptorsLeft() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        // Every number below the lowest free one is taken.
        const int lowest_free = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::close(lowest_free);
        auto limits = saved_;
        limits.rlim_cur = static_cast<rlim_t>(lowest_free);
        ::setrlimit(RLIMIT_NOFILE, &limits);
    }
    NoDescriptorsLeft(const NoDescriptorsLeft&) = delete;
    NoDescriptorsLeft& operator=(const NoDescriptorsLeft&) = delete;
    ~NoDescriptorsLeft() { ::setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

TEST(SingleInstance, AFailedAcceptLeavesTheFirstListening) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers open a pipe to check an object's type, which no descriptor to spare turns into a report.
    GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
    const auto name = random_hex(16);
    auto first = SingleInstance::claim(name, {});
    ASSERT_TRUE(first);
    EXPECT_FALSE(SingleInstance::claim(name, {"second"}));

    std::future<SingleInstance::Arguments> next;
    {
        const NoDescriptorsLeft shortage;
        next = std::async(std::launch::async, [&] { return first->next_start(); });
        std::this_thread::sleep_for(std::chrono::milliseconds{300});
    }
    EXPECT_THAT(next.get(), ElementsAre("second"));
}

}  // namespace
}  // namespace qm::test
