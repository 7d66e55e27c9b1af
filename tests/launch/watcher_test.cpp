#include "launch/watcher.h"

#include "base/error.h"
#include "core/logger.h"
#include "support/fixtures.h"

namespace qm::launch {
namespace {

using namespace test;
using Watcher = LauncherTest;

/// A game whose end the system cannot report.
class UnwaitableGame : public platform::Process {
public:
    std::uint32_t id() const override { return 4242; }
    std::size_t read(platform::Stream, std::span<char>) override { return 0; }
    bool write_input(std::string_view) override { return false; }
    void close_input() override {}
    int wait() override { throw ErrorChain{"No child processes"}; }
    std::optional<int> wait_for(Milliseconds) override { return wait(); }
    void kill_tree() override {}
    void set_priority(platform::Priority) override {}
};

TEST_F(Watcher, AWaitThatFailsStillFreesTheInstanceWithNoExitCode) {
    const std::shared_ptr<platform::Process> game = std::make_shared<UnwaitableGame>();
    {
        game::LaunchClaim claim{"a"};
        claim.record_game(game);
    }
    ASSERT_TRUE(game::is_running("a"));

    EXPECT_EQ(error_of([&] { run_game_watcher({"a", game, Clock::now(), {}}); }), "no error");
    EXPECT_FALSE(game::is_in_use("a"));
    EXPECT_EQ(error_of([] { game::LaunchClaim{"a"}; }), "no error");
    const auto log = read_file(log_file_path());
    EXPECT_THAT(log, HasSubstr(" WARN  launch] cannot wait for game a: No child processes\n"));
    EXPECT_THAT(
        log, testing::EndsWith(" INFO  launch] game a exited: code None, 0s, killed by launcher: false\n"));
}

}  // namespace
}  // namespace qm::launch
