/*
 * Speaks raw HTTP over loopback to a running bridge and checks the exact bytes that come back. The
 * fixture starts the bridge and keeps its port and secret; send opens a connection and reply_on
 * drains it until it ends. The last test needs no socket: it calls answer_bridge_request with a
 * reader of its own, so that it can see the deadline handed to each read.
 */
#include "integrations/bridge_server.h"

#include <fmt/core.h>

#include <thread>

#include "base/text.h"
#include "core/net/tcp.h"
#include "support/fixtures.h"

namespace qm::integrations {
namespace {

using namespace test;

class BridgeServer : public LauncherTest {
protected:
    BridgeServer() {
        start_bridge();
        endpoint = bridge_endpoint().value();
    }

    TcpStream send(const std::string& bytes) const {
        const auto stream = TcpStream::connect("127.0.0.1", endpoint.port, Clock::now() + 60s);
        stream.write(bytes);
        return stream;
    }

    /// Everything up to the end of the connection, however that ends.
    static std::string reply_on(const TcpStream& stream) {
        std::string reply;
        // A connection that ends in an error still yields what arrived before it; only the 60 s
        // deadline running out fails the test.
        const auto ending = error_of([&] {
            char piece[512];
            while (const auto length = stream.read_some(piece, Clock::now() + 60s))
                reply.append(piece, length);
        });
        EXPECT_NE(ending, "timed out");
        return reply;
    }

    BridgeEndpoint endpoint;
};

TEST_F(BridgeServer, OnlyTheExactSecretOpensIt) {
    EXPECT_EQ(endpoint.secret.size(), 32u);
    // No secret, the wrong letter case, and 33 characters instead of 32.
    for (const auto& secret : {std::string{}, to_upper(endpoint.secret), endpoint.secret + "0"}) {
        EXPECT_EQ(
            reply_on(send("GET /state HTTP/1.1\r\nx-quelmar-secret: " + secret + "\r\n\r\n")),
            "HTTP/1.1 401 Error\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: 22\r\n"
            "Connection: close\r\n\r\n{\"error\":\"bad secret\"}");
    }
    // The blank line that ends the headers is split between two writes. A 400 instead of a 401
    // shows that the secret was accepted, despite the header's letter case and the spaces around
    // its value.
    const auto stream = send("DELETE /state HTTP/1.1\r\nX-Quelmar-SECRET:  " + endpoint.secret + " \r\n\r");
    std::this_thread::sleep_for(20ms);
    stream.write("\n");
    EXPECT_THAT(reply_on(stream), testing::AllOf(StartsWith("HTTP/1.1 400 Error"),
                                                 HasSubstr("unknown endpoint DELETE /state")));
}

TEST_F(BridgeServer, EndlessAndStalledRequestsAreCutOff) {
    // Both are opened first, so their time runs while the requests below are served.
    const auto silent = send("");
    const auto stalled_body = send("POST /x HTTP/1.1\r\ncontent-length: 10\r\n\r\n{");
    EXPECT_EQ(reply_on(send(std::string(70'000, 'a'))), "");
    // The width pads an empty text to 300,000 spaces, a third of the declared length.
    const auto overlong = fmt::format("POST /x HTTP/1.1\r\ncontent-length: 900000\r\n\r\n{:300000}", "");
    EXPECT_THAT(reply_on(send(overlong)), StartsWith("HTTP/1.1 401"));
    EXPECT_EQ(reply_on(silent), "");
    EXPECT_EQ(reply_on(stalled_body), "");
}

TEST_F(BridgeServer, APeerThatKeepsSendingGetsTheTimeLimitForEachRead) {
    const std::string secret(32, 'a');
    std::vector<std::string> pieces{"GET /state HTTP/1.1\r\n", "x-quelmar-secret: " + secret + "\r\n",
                                    "content-length: 2\r\n\r\n", "{", "}"};
    std::vector<Deadline> deadlines;
    const ReadMore slow_peer = [&](std::string& bytes, Deadline deadline) {
        // Lets the clock move on, so that a fresh deadline must be later than the one before.
        std::this_thread::sleep_for(5ms);
        deadlines.push_back(deadline);
        bytes += pieces.at(deadlines.size() - 1);
        return true;
    };
    EXPECT_THAT(answer_bridge_request(slow_peer, secret).value(), StartsWith("HTTP/1.1 200 OK"));
    ASSERT_EQ(deadlines.size(), pieces.size());
    // Each read is given its own, later deadline.
    EXPECT_EQ(std::ranges::adjacent_find(deadlines, std::greater_equal{}), deadlines.end());
}

}  // namespace
}  // namespace qm::integrations
