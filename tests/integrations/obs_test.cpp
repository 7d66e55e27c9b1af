/*
 * Checks how obs_accepted judges one request out of a batch. It finds the reply by its requestId,
 * or by its place when replies carry none, and then returns quietly or throws an ErrorChain whose
 * message is the reason.
 */
#include "integrations/obs.h"

#include "base/error.h"
#include "support/fixtures.h"

namespace qm::integrations {
namespace {

using namespace test;

using Obs = LauncherTest;

// The requestType is the same in every reply, so only the identifier can tell them apart.
Json reply(std::string_view id, Json status) {
    return {{"requestType", "StartRecord"}, {"requestId", id}, {"requestStatus", std::move(status)}};
}

TEST_F(Obs, ARefusalIsAnErrorWithOBSsCommentAsItsReason) {
    const Json done = {{"result", true}, {"code", 100}};
    const Json unknown_scene = {
        {"result", false}, {"code", 600}, {"comment", "No source was found by the name of `Nope`."}};
    // OBS may answer the second request first: each reply names its own.
    const std::vector replies = {reply("1", {{"result", false}, {"code", 500}}), reply("0", unknown_scene),
                                 reply("2", done), reply("3", {{"result", false}, {"code", 504}})};
    // Request 0 is answered by the second reply. OBS's comment is used where there is one; without
    // it, code 500 has a wording of its own and 504 falls back to the general one.
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "No source was found by the name of `Nope`."},
        {1, "a recording is already running"},
        {3, "OBS refused the request (code 504)"},
    };
    for (const auto& [request, reason] : cases) {
        EXPECT_THAT([&] { obs_accepted(replies, request); },
                    testing::ThrowsMessage<ErrorChain>(testing::StrEq(reason)))
            << request;
    }
    EXPECT_NO_THROW(obs_accepted(replies, 2));
}

TEST_F(Obs, RepliesThatNameNoRequestAreTakenInOrder) {
    const std::vector<Json> replies = {{{"requestStatus", {{"result", true}}}},
                                       {{"requestStatus", {{"result", false}}}}};
    EXPECT_NO_THROW(obs_accepted(replies, 0));
    EXPECT_THROW(obs_accepted(replies, 1), ErrorChain);
    // No reply at all is no success.
    EXPECT_THROW(obs_accepted(replies, 2), ErrorChain);
}

}  // namespace
}  // namespace qm::integrations
