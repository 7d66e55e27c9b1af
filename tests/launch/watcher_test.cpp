/*
 * Runs the watcher to its end over a fake game and checks what it leaves behind: a freed instance
 * and the lines in the log. Each run first records the game through a LaunchClaim, then calls
 * run_game_watcher directly, so everything has happened by the time it returns. The second test
 * adds a local server that plays OBS.
 */
#include "launch/watcher.h"

#include "base/error.h"
#include "base/text.h"
#include "core/logger.h"
#include "core/settings.h"
#include "support/fixtures.h"
#include "support/local_server.h"

namespace qm::launch {
namespace {

using namespace test;
using Watcher = LauncherTest;

/// A game whose end the system cannot report, or that ended with this code.
class UnwaitableGame : public platform::Process {
public:
    UnwaitableGame() = default;
    explicit UnwaitableGame(int code) : code_{code} {}

    std::uint32_t id() const override { return 4242; }
    // Zero bytes mean the end of the output, so a reader of this game stops at once.
    std::size_t read(platform::Stream, std::span<char>) override { return 0; }
    bool write_input(std::string_view) override { return false; }
    void close_input() override {}
    int wait() override {
        if (!code_) throw ErrorChain{"No child processes"};
        return *code_;
    }
    // Never reports a game that is still running: it gives the code or throws at once, whatever
    // the time limit.
    std::optional<int> wait_for(Milliseconds) override { return wait(); }
    void kill_tree() override {}
    void set_priority(platform::Priority) override {}

private:
    std::optional<int> code_;
};

TEST_F(Watcher, AWaitThatFailsStillFreesTheInstanceWithNoExitCode) {
    const std::shared_ptr<platform::Process> game = std::make_shared<UnwaitableGame>();
    {
        // The claim ends with this block, but the recorded game keeps the instance marked as
        // running until the watcher is done.
        game::LaunchClaim claim{"a"};
        claim.record_game(game);
    }
    ASSERT_TRUE(game::is_running("a"));

    EXPECT_EQ(error_of([&] { run_game_watcher({"a", game, Clock::now(), {}}); }), "no error");
    EXPECT_FALSE(game::is_in_use("a"));
    // Claiming again would throw if the failed wait had left the instance taken.
    EXPECT_EQ(error_of([] { game::LaunchClaim{"a"}; }), "no error");
    const auto log = read_file(log_file_path());
    EXPECT_THAT(log, HasSubstr(" WARN  launch] cannot wait for game a: No child processes\n"));
    EXPECT_THAT(
        log, testing::EndsWith(" INFO  launch] game a exited: code None, 0s, killed by launcher: false\n"));
}

TEST_F(Watcher, TellsInTheLogWhyARunningObsDidNotStopTheRecording) {
    // Optional, so that the server can be shut down halfway through the test. Until then it
    // refuses each request with a 503.
    auto obs = std::make_optional<LocalServer>([](const LocalServer::Request&, const TcpStream& connection) {
        connection.write(reply(503, "busy"));
    });
    update_settings([&](Settings& settings) {
        settings.obs_enabled = true;
        settings.obs_auto_record = true;
        // The server gives an http address, but the setting takes a WebSocket one.
        settings.obs_url = replace_all(obs->url("/"), "http://", "ws://");
        settings.obs_password = "hunter2";
    });
    // Plays one game that ends with code 0 and returns the whole log so far, earlier runs
    // included.
    const auto play = [] {
        const std::shared_ptr<platform::Process> game = std::make_shared<UnwaitableGame>(0);
        game::LaunchClaim{"a"}.record_game(game);
        run_game_watcher({"a", game, Clock::now(), {}});
        return read_file(log_file_path());
    };
    const std::string exited = " INFO  launch] game a exited: code Some(0), 0s, killed by launcher: false\n";
    const std::string failed = " WARN  launch] hooks after game a failed: HTTP 503 Service Unavailable\n";

    const auto log = play();
    // The refusal is not tried again.
    EXPECT_EQ(obs->requests().size(), 1U);
    EXPECT_THAT(log, HasSubstr(failed));
    EXPECT_THAT(log, Not(HasSubstr("hunter2")));
    // The exit line comes last, so a failing hook does not keep it out of the log.
    EXPECT_THAT(log, testing::EndsWith(exited));

    // An OBS that is not running is not worth a line.
    obs.reset();
    // The log grows from run to run, so the first run's text is cut off before looking for
    // warnings.
    const auto later = play().substr(log.size());
    EXPECT_THAT(later, Not(HasSubstr(" WARN ")));
    EXPECT_THAT(later, testing::EndsWith(exited));
}

}  // namespace
}  // namespace qm::launch
