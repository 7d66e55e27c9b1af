/*
 * Starts the test child in its various jobs and checks what crosses between processes: arguments,
 * environment, sockets, bytes, exit codes and the end of whole families. For families, the
 * grandchild holds a file exclusively, so being able to open that file shows that the grandchild
 * is gone.
 */
#include "platform/process.h"

#include "base/json.h"
#include "core/net/tcp.h"
#include "platform/disk.h"
#include "support/child.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace platform;

class ProcessTest : public testing::Test {
protected:
    /// Starts a child with a child of its own, which holds a file for as long as it lives.
    std::unique_ptr<Process> start_family(const std::string& how) const {
        auto command = child({how, to_text(held)});
        command.pipe_input = true;
        command.pipe_output = true;
        auto process = Process::start(command);
        // Without this wait a test could end the child before the grandchild exists, and the file
        // would be free for the wrong reason.
        EXPECT_TRUE(eventually([&] { return try_read_file(held) == "held"; }));
        return process;
    }

    bool grandchild_ends() const {
        return eventually([&] { return ExclusiveFile::open(held) != nullptr; });
    }

    const TemporaryFolder folder;
    const fs::path held = folder.path() / "held";
};

TEST_F(ProcessTest, GetsItsArgumentsFolderAndEnvironmentIntact) {
    // Quotes, trailing backslashes, backslashes before a quote, empty strings and shell characters
    // are what building a command line easily breaks.
    const std::vector<std::string> arguments{"ž \"x\" $y", "",           "C:\\my mods\\", "a\\\\\"b", "a\\b",
                                             "*",          "%PATH% & ^", "two\nlines",    "\"",       "🙂"};
    auto command = child(arguments);
    command.working_folder = child_path(folder.path(), "Žluť a kůň");
    command.environment = {{"EXTRA", "Příliš=1"}};
    fs::create_directory(command.working_folder);

    EXPECT_EQ(
        Json::parse(run_program(command).output),
        (Json{{"arguments", arguments}, {"folder", to_text(command.working_folder)}, {"extra", "Příliš=1"}}));
    EXPECT_EQ(run_program(child({"exit", "7"})).exit_code, 7);
#ifndef __SANITIZE_THREAD__  // It turns vfork into fork, so the child cannot tell why it failed.
    EXPECT_THROW(run_program({"no-such-program"}), ErrorChain);
#endif
}

TEST_F(ProcessTest, InheritsNoSocketAndPassesBytesUnchanged) {
    std::optional<TcpListener> listener{std::in_place};
    const auto port = listener->port();
    auto command = child({"echo"});
    command.pipe_input = true;
    command.pipe_output = true;
    const auto process = Process::start(command);
    // The child still runs, as its input is open. Had it inherited the listening socket,
    // connecting would go on succeeding.
    listener.reset();
    EXPECT_TRUE(eventually(
        [&] { return error_of([&] { TcpStream::connect("127.0.0.1", port, no_deadline); }) != "no error"; }));

    // The length is given because the text holds a zero byte, where a plain literal would end.
    const std::string bytes{"a\r\n\x1a\0b\n", 7};
    EXPECT_TRUE(process->write_input(bytes));
    process->close_input();
    EXPECT_EQ(process->wait(), 0);
    char echoed[16];
    EXPECT_EQ(std::string(echoed, process->read(Stream::Output, echoed)), bytes);
}

TEST_F(ProcessTest, FullPipesDoNotDeadlockAndASlowProgramIsEnded) {
    const auto finished = run_program(child({"flood"}));
    EXPECT_EQ(finished.output.size() + finished.errors.size(), 600'000U);
    EXPECT_THAT(error_of([&] {
                    run_program(child({"hold", to_text(held)}), 50ms);
                }),
                testing::EndsWith(" did not finish in time"));
}

TEST_F(ProcessTest, KillingEndsAGrandchildToo) {
    const auto process = start_family("fork");
    std::vector<std::string> lines;
    // The byte 0xFF is not UTF-8 and arrives as U+FFFD. "rest" has no line end, so it comes only
    // when the output closes, which takes the death of the grandchild that shares it.
    read_lines(*process, Stream::Output, [&](std::string line) {
        lines.push_back(std::move(line));
        process->kill_tree();
    });
    EXPECT_THAT(lines, ElementsAre("a\uFFFD", "rest"));
    EXPECT_NE(process->wait(), 0);
    EXPECT_TRUE(grandchild_ends());
}

TEST_F(ProcessTest, AChildEndsWithItsLauncherWhenAskedTo) {
    const auto launcher = start_family("launch");
    // The launcher echoes until its input ends and then exits by itself with 0, so nothing here
    // kills the grandchild directly.
    launcher->close_input();
    EXPECT_EQ(launcher->wait(), 0);
    EXPECT_TRUE(grandchild_ends());
}

}  // namespace
}  // namespace qm::test
