/*
 * Exercises the HTTP client, its cache, its rate-limit waits and the TCP streams against servers
 * running inside the test. The servers echo requests, number their replies or keep answering 429,
 * so bodies and request counts show what the client really sent. The wait rules are also checked
 * alone, with no network or sleeping, by feeding replies to a RateLimitWaits.
 */
#include <thread>

#include "base/text.h"
#include "core/net/fetch.h"
#include "core/net/rate_limit.h"
#include "support/fixtures.h"
#include "support/local_server.h"

namespace qm::test {
namespace {

using Http = LauncherTest;
using Request = LocalServer::Request;

TEST_F(Http, SendsEveryKindOfBodyAndFollowsRedirects) {
    const LocalServer server{[](const Request& request, const TcpStream& client) {
        // A 307 keeps the method and the body, so the upload below must arrive at /new as a PUT
        // with all its bytes.
        client.write(request.path == "/old" ? "HTTP/1.1 307 X\r\nLocation: /new\r\nConnection: close\r\n\r\n"
                                            : reply(200, request.head + request.body));
    }};
    const auto echo = [](const HttpRequest& request) { return http_client().send(request).body; };
    const auto url = server.url("/");
    const std::string large(3'000'000, 'x');
    write_file(scratch("žluť.bin"), large);

    EXPECT_THAT(echo(HttpRequest::get(url)), HasSubstr("User-Agent: QuelmarClient/0.1.0 ("));
    EXPECT_THAT(echo(HttpRequest::post(url).form({{"a b", "&"}})), testing::EndsWith("\r\n\r\na%20b=%26"));
    EXPECT_THAT(echo(HttpRequest::put(url).json({{"a", 1}})), HasSubstr("Content-Type: application/json"));
    EXPECT_THAT(echo(HttpRequest::post(url).multipart({{"file", scratch("žluť.bin"), "a.bin"}})),
                HasSubstr("name=\"file\"; filename=\"a.bin\""));

    auto upload = HttpRequest::put(server.url("/old"));
    upload.body = scratch("žluť.bin");
    const auto uploaded = echo(upload);
    EXPECT_TRUE(uploaded.starts_with("PUT /new ") && uploaded.ends_with("\r\n\r\n" + large));
    // A body taken straight from a file gets no type of its own, unlike the JSON one.
    EXPECT_FALSE(contains(uploaded, "Content-Type"));

    // A line break inside the token would otherwise begin a header of its own.
    EXPECT_THAT(error_of([&] { echo(HttpRequest::get(url).bearer("a\r\nX: y")); }),
                StartsWith("invalid value"));
    EXPECT_THAT(error_of([&] { echo(HttpRequest::get("file:///etc/passwd")); }),
                StartsWith("only http and https"));
}

TEST_F(Http, TheCacheAnswersWhileFreshAndWhenTheServerIsDown) {
    const auto cache = scratch("cache/list.json");
    std::string url;
    {
        // Grows with each answer from /list, so a repeated number means that the cache replied.
        std::atomic<int> version = 0;
        const LocalServer server{[&](const Request& request, const TcpStream& client) {
            client.write(request.path == "/list" ? reply(200, std::to_string(++version)) : reply(404, "{}"));
        }};
        url = server.url("/list");
        EXPECT_EQ(fetch_cached(url, cache, 1h), 1);
        EXPECT_EQ(fetch_cached(url, cache, 1h), 1);
        // Dates the file an hour ahead. The expected 2 shows that a time in the future doesn't
        // count as fresh, even with two hours allowed.
        fs::last_write_time(cache, fs::last_write_time(cache) + 1h);
        EXPECT_EQ(fetch_cached(url, cache, 2h), 2);
        EXPECT_EQ(error_of([&] { fetch_json(url + "s"); }), "GET " + url + "s -> 404 Not Found");
    }
    // The server is gone by now and an age limit of zero rules out a fresh copy, so the stale 2
    // stands in for the failed request.
    EXPECT_EQ(fetch_cached(url, cache, 0s), 2);
    EXPECT_THAT(error_of([&] { fetch_cached(url, scratch("none.json"), 1h); }),
                StartsWith("GET " + url + ": "));
}

TEST(RateLimit, WaitsAsLongAsTheServiceSaysAFewTimesAndAtMostAMinute) {
    using Waits = std::vector<std::optional<Milliseconds>>;
    // When a reply carries both values, this one wins: "3" with "40" waits 3 s.
    const auto retry_after = [](const char* seconds) { return SlowDown{seconds, std::nullopt}; };
    const auto reset = [](const char* seconds) { return SlowDown{std::nullopt, seconds}; };
    // At most three waits are granted, adding up to no more than 60 s, and a zero becomes 1 s. A
    // refused wait uses up nothing: after 50 s, 20 would make 70 and is refused, but 10 still
    // fits.
    const struct {
        std::vector<SlowDown> replies;
        Waits waits;
        // A wait must be shorter than the time left: 1 s is refused with 1 s left and granted with
        // 1001 ms. The default is long enough never to decide a row.
        Milliseconds time_left = 300s;
    } cases[] = {
        {{retry_after("1"), retry_after(" 2 ")}, {1s, 2s}},
        {{reset("5"), SlowDown{"3", "40"}}, {5s, 3s}},
        {{reset("0"), retry_after("0")}, {1s, 1s}},
        {{retry_after("1"), retry_after("1"), retry_after("1"), retry_after("1")},
         {1s, 1s, 1s, std::nullopt}},
        {{reset("50"), reset("20"), reset("10")}, {50s, std::nullopt, 10s}},
        {{retry_after("61"), retry_after("99999999999999999999")}, {std::nullopt, std::nullopt}},
        {{SlowDown{}, retry_after("Wed, 21 Oct 2015 07:28:00 GMT"), retry_after("-1"), reset("1.5")},
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {{retry_after("2"), retry_after("0")}, {std::nullopt, std::nullopt}, 1s},
        {{reset("1")}, {1s}, 1001ms},
    };
    for (const auto& [replies, expected, time_left] : cases) {
        // New for each row, because the waits already granted count against later ones.
        RateLimitWaits waits;
        Waits answered;
        for (const auto& reply : replies) answered.push_back(waits.next(reply, time_left));
        EXPECT_EQ(answered, expected);
    }
}

TEST_F(Http, AWaitForA429StaysWithinTheRequestsTimeLimit) {
    const LocalServer server{[](const Request& request, const TcpStream& client) {
        client.write(
            fmt::format("HTTP/1.1 429 X\r\nRetry-After: {}\r\nContent-Length: 0\r\n"
                        "Connection: close\r\n\r\n",
                        request.path.substr(1)));
    }};
    // A wait of 2 s can't fit into 1 s, so one request is sent. With 3 s, two waits of 1 s fit,
    // but the third would pass the limit, which makes three requests.
    const struct {
        Milliseconds time_limit;
        const char* wait;
        std::size_t requests;
    } cases[] = {{1s, "/2", 1}, {3s, "/1", 3}};
    // The server counts requests across rows, so asked holds the total before the current one.
    for (std::size_t asked = 0; const auto& [time_limit, wait, requests] : cases) {
        const auto start = Clock::now();
        EXPECT_EQ(http_client().send(HttpRequest::get(server.url(wait)).within(time_limit)).status, 429);
        EXPECT_LT(Clock::now() - start, time_limit) << wait;
        EXPECT_EQ(server.requests().size() - asked, requests) << wait;
        asked = server.requests().size();
    }
}

TEST(Tcp, ADeadlineOrACloseEndsAWait) {
    const TcpListener listener;
    const auto client = TcpStream::connect("localhost", listener.port(), Clock::now() + 30s);
    const auto served = *listener.accept();
    // Running out of time must leave the connection usable, as the next read shows.
    EXPECT_THROW(client.read_exactly(1, Clock::now() + 20ms), TimedOut);
    served.write("still open");
    EXPECT_EQ(client.read_exactly(10), "still open");

    // Closes both from another thread while the read below, which has no deadline, is blocked.
    // Declared last, it is joined before the client and listener it refers to are destroyed.
    const std::jthread closer{[&] {
        std::this_thread::sleep_for(20ms);
        client.close();
        listener.close();
    }};
    EXPECT_THROW(client.read_exactly(1), ErrorChain);
    // A closed listener gives an empty result, where a closed stream throws.
    EXPECT_FALSE(listener.accept());
}

}  // namespace
}  // namespace qm::test
