/*
 * Runs real shell scripts to check how programs are started, read and ended. run_program does it
 * all in one call and returns output, errors and exit code; the last test instead holds a Process
 * and reads, kills and waits by itself.
 */
#include "platform/process.h"

#include <fstream>

#include "base/text.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace platform;

// The script is one argument of its own, so it needs no further quoting.
Command shell(const std::string& script) {
    return {.program = "sh", .arguments = {"-c", script}};
}

TEST(Process, GetsItsArgumentsFolderAndEnvironmentButNoOpenFile) {
    const TemporaryFolder folder;
    const std::ofstream open_file{folder.path() / "held"};
    // The last command counts the shell's open files named "held"; the expected 0 shows that the
    // parent's file was not inherited.
    auto command = shell(R"(printf '%s\n' "$1" "$PWD" "$EXTRA"; ls -l /proc/$$/fd | grep -c held; exit 7)");
    // After a -c script the first argument becomes $0, so "sh" fills that place and the odd text
    // becomes $1.
    command.arguments.insert(command.arguments.end(), {"sh", "ž \"x\" $y"});
    command.working_folder = folder.path();
    command.environment = {{"EXTRA", "1"}};

    const auto finished = run_program(command);
    EXPECT_THAT(split_lines(finished.output), ElementsAre("ž \"x\" $y", to_text(folder.path()), "1", "0"));
    EXPECT_EQ(finished.exit_code, 7);
    EXPECT_EQ(error_of([] { run_program({"no-such-program"}); }), "No such file or directory");
}

TEST(Process, FullPipesDoNotDeadlockAndASlowProgramIsEnded) {
    // Each stream gets more than a Linux pipe holds by default, errors first. Reading one to its
    // end before the other would hang.
    const auto finished = run_program(shell("head -c 300000 /dev/zero >&2; head -c 300000 /dev/zero"));
    EXPECT_EQ(finished.output.size() + finished.errors.size(), 600'000U);
    EXPECT_EQ(error_of([] { run_program(shell("sleep 600"), 50ms); }), "sh did not finish in time");
}

TEST(Process, KillingEndsAGrandchildToo) {
    // The background sleep inherits the pipe and would hold it open for ten minutes. The byte \377
    // is not valid UTF-8 and comes out as U+FFFD.
    auto command = shell(R"(sleep 600 & printf 'a\377\r\nrest'; wait)");
    command.pipe_output = true;
    const auto process = Process::start(command);

    // The reading only ends once the grandchild has let go of the pipe.
    std::vector<std::string> lines;
    read_lines(*process, Stream::Output, [&](std::string line) {
        lines.push_back(std::move(line));
        process->kill_tree();
    });
    EXPECT_THAT(lines, ElementsAre("a\uFFFD", "rest"));
    // A death by signal is reported as 128 plus its number, and SIGKILL is 9.
    EXPECT_EQ(process->wait(), 128 + 9);
}

}  // namespace
}  // namespace qm::test
