/*
 * Tests a one-way pipe and the hand-over between program starts against a real second party: a
 * child process that reads, or a thread that waits. Random names keep runs apart.
 */
#include <future>

#include "base/random.h"
#include "platform/outbound_pipe.h"
#include "platform/single_instance.h"
#include "support/child.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace platform;

TEST(OutboundPipe, CarriesMoreThanItBuffersAndEndsWithItsObject) {
    auto pipe = OutboundPipe::create("test-" + random_hex(16));
    auto reader = std::async(std::launch::async, run_program, child({"read", pipe->address()}), std::nullopt);
    const std::string bytes(3'000'000, '\n');
    EXPECT_TRUE(pipe->wait_for_reader({}));
    EXPECT_TRUE(pipe->write(bytes));
    // The child reads to the end of the stream, so the pipe must go before `reader.get()`, which
    // would otherwise never return.
    pipe.reset();
    EXPECT_EQ(reader.get().output.size(), bytes.size());
}

TEST(SingleInstance, LaterStartsHandTheirArgumentsToTheFirst) {
    const auto name = random_hex(16);
    auto first = SingleInstance::claim(name, {"first"});
    ASSERT_TRUE(first);
    EXPECT_FALSE(SingleInstance::claim(name, {"early", "", "Žluť a kůň"}));
    // These arguments came before anyone waited for them, so they must have been kept.
    EXPECT_THAT(first->next_start(), ElementsAre("early", "", "Žluť a kůň"));

    auto next = std::async(std::launch::async, [&] { return first->next_start(); });
    EXPECT_FALSE(SingleInstance::claim(name, {"--save-clip"}));
    EXPECT_THAT(next.get(), ElementsAre("--save-clip"));

    // The name is free again once its holder is gone.
    first.reset();
    EXPECT_TRUE(SingleInstance::claim(name, {}));
}

}  // namespace
}  // namespace qm::test
