/*
 * Holds both ends of a named pipe in one process: the fixture creates the server end and opens the
 * client on it. The tests then check deadlines, the end of the stream and closing during a read.
 */
#include "platform/local_pipe.h"

#include <future>

#include "base/error.h"
#include "base/random.h"
#include "platform/system.h"
#include "platform/windows/pipes.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace platform;

class LocalPipeTest : public testing::Test {
protected:
    // Members are built in this order, and the client can open only a pipe that already exists.
    const std::wstring address = pipe_address("test-" + random_hex(16));
    Handle server = create_private_pipe(address, PIPE_ACCESS_DUPLEX, 1024);
    const std::unique_ptr<LocalPipe> client = LocalPipe::open(from_wide(address));
    char buffer[16];
};

TEST_F(LocalPipeTest, TalksBothWaysUntilTheServerLeaves) {
    EXPECT_EQ(client->server_process_id(), own_process_id());
    // Running out of time gives no value, unlike 0, which means the end.
    EXPECT_EQ(client->read(buffer, Clock::now() + 10ms), std::nullopt);
    client->write("ping", Clock::now() + 30s);
    EXPECT_EQ(std::string(buffer, server.read_some(buffer)), "ping");
    server.write_all("pong");
    // The server leaves before "pong" is read, yet those bytes must arrive ahead of the end.
    server = Handle{};
    EXPECT_EQ(std::string(buffer, client->read(buffer, std::nullopt).value()), "pong");
    EXPECT_EQ(client->read(buffer, std::nullopt), 0U);
}

TEST_F(LocalPipeTest, AServerThatNeitherReadsNorWritesHoldsNobodyUp) {
    EXPECT_THROW(client->write(std::string(1 << 20, 'x'), Clock::now() + 10ms), ErrorChain);
    auto reading = std::async(std::launch::async, [&] { return client->read(buffer, std::nullopt); });
    // Must release a read that has no deadline, or `reading.get()` would hang.
    client->close();
    EXPECT_EQ(reading.get(), 0U);
}

TEST(LocalPipe, RefusesAFile) {
    const TemporaryFolder folder;
    write_file(folder.path() / "world", "");
    EXPECT_THAT(error_of([&] { LocalPipe::open(to_text(folder.path() / "world")); }),
                HasSubstr("not a pipe"));
}

}  // namespace
}  // namespace qm::test
