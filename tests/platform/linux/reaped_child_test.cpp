#include <csignal>

#include "base/guarded.h"
#include "platform/process.h"
#include "support/child.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace platform;

TEST(ReapedChild, AnEndThatTheSystemCannotReportIsAnErrorAndNoExitCode) {
    // A parent that ignores its children's ends has them reaped by the system, before anyone can ask.
    const auto before = std::signal(SIGCHLD, SIG_IGN);
    const Finally restore{[&] { std::signal(SIGCHLD, before); }};
    const auto process = Process::start(child({"exit", "3"}));
    EXPECT_THAT(error_of([&] { process->wait(); }), HasSubstr("child"));
    EXPECT_THAT(error_of([&] { process->wait_for(1s); }), HasSubstr("child"));
}

}  // namespace
}  // namespace qm::test
