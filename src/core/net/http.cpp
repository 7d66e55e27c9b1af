/*
 * Builds HTTP requests and runs them on a shared transfer loop while the calling thread waits.
 * Both `send` and `open` go through `start`, which returns a stream once a reply's head has
 * arrived and sits out the waits that a 429 asks for. `send` then drains the stream into a string,
 * whereas `open` hands it to the caller. A transfer is abandoned when the stream that owns it is
 * destroyed.
 */
#include "core/net/http.h"

#include "base/error.h"
#include "base/tasks.h"
#include "core/installation.h"
#include "core/logger.h"
#include "core/net/transfer.h"
#include "core/net/transfer_loop.h"

namespace qm {
namespace {

constexpr Logger logger{"net"};

std::string host_of(const std::string& url) {
    const auto parsed = parse_url(url);
    return parsed ? parsed->host : std::string{};
}

// Negative once the deadline has passed, and zero in its last fraction of a millisecond.
Milliseconds time_until(Clock::time_point deadline) {
    return std::chrono::duration_cast<Milliseconds>(deadline - Clock::now());
}

}  // namespace

// Appends without looking for the same name, so a header that is set twice is there twice.
HttpRequest& HttpRequest::header(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

HttpRequest& HttpRequest::bearer(const std::string& token) {
    return header("Authorization", "Bearer " + token);
}

HttpRequest& HttpRequest::json(const Json& value) {
    body = compact_json(value);
    return header("Content-Type", "application/json");
}

HttpRequest& HttpRequest::form(const NameValues& fields) {
    body = encode_query(fields);
    return header("Content-Type", "application/x-www-form-urlencoded");
}

// Adds no Content-Type, unlike `json` and `form`: that header must name the boundary between the
// parts, which is not chosen here.
HttpRequest& HttpRequest::multipart(std::vector<FormPart> parts) {
    body = std::move(parts);
    return *this;
}

HttpRequest& HttpRequest::within(Milliseconds limit) {
    time_limit = limit;
    return *this;
}

Json HttpReply::json() const {
    return with_context("error decoding response body", [&] { return parse_json(body); });
}

HttpStream::HttpStream(std::shared_ptr<Transfer> transfer) : transfer_{std::move(transfer)} {}

HttpStream::~HttpStream() {
    // A stream that was moved from holds no transfer and has nothing to abandon.
    if (transfer_) transfer_->abandon();
}

int HttpStream::status() const {
    return transfer_->wait_for_head().status;
}

std::optional<std::uint64_t> HttpStream::content_length() const {
    return transfer_->wait_for_head().content_length;
}

std::string HttpStream::read() {
    return transfer_->read();
}

HttpStream HttpClient::open(const HttpRequest& request) {
    return start(request, Reading::Streamed);
}

HttpLimits HttpClient::limits() {
    return limits_.copy();
}

void HttpClient::set_limits(HttpLimits limits) {
    limits_.set(limits);
}

HttpStream HttpClient::start(const HttpRequest& request, Reading reading) {
    // One copy serves the whole request, so `set_limits` affects later requests but not one that
    // is already waiting.
    const auto limits = this->limits();
    // A service that gets too many requests says how long to wait, and a short wait beats a failure. The
    // waits are part of the request, so they count in its time limit.
    const auto deadline = Clock::now() + request.time_limit.value_or(limits.whole_request);
    // Worked out anew for each try. With a limit of 300 s, a first try and wait that took 20 s
    // together leave the second transfer 280 s.
    const auto transfer_limits = [&]() -> Transfer::Limits {
        if (reading == Reading::Streamed) return {.stall = limits.stall};
        // A time limit of nothing would be no limit to the transfer, so a request whose time is up gets a
        // moment.
        return {.whole = std::max(time_until(deadline), Milliseconds{1})};
    };
    RateLimitWaits own_waits;
    auto& waits = request.rate_limit_waits ? *request.rate_limit_waits : own_waits;
    while (true) {
        std::optional<Milliseconds> wait;
        {
            if (request.stop.stop_requested()) throw Canceled{};
            const auto transfer = std::make_shared<Transfer>(request, transfer_limits(), loop_);
            // Owns the transfer before it starts, so an exception from `wait_for_head` abandons it
            // too.
            HttpStream stream{transfer};
            loop_.start(transfer);
            const auto head = transfer->wait_for_head();
            if (head.status == too_many_requests) wait = waits.next(head.slow_down, time_until(deadline));
            // Covers both a status other than 429 and a 429 that is not worth waiting for; the
            // caller then sees that 429 as an ordinary reply.
            if (!wait) return stream;
        }
        // The refused reply is dropped before the wait.
        logger.info("{} asks to wait {} s", host_of(request.url),
                    std::chrono::ceil<std::chrono::seconds>(*wait).count());
        if (!sleep_unless_stopped(*wait, request.stop)) throw Canceled{};
    }
}

HttpReply HttpClient::send(const HttpRequest& request) {
    auto stream = start(request, Reading::Whole);
    HttpReply reply{stream.status()};
    for (auto chunk = stream.read(); !chunk.empty(); chunk = stream.read()) reply.body += chunk;
    return reply;
}

HttpClient& http_client() {
    // Constructed before the client, which keeps a reference to it, and therefore destroyed after
    // it.
    static TransferLoop loop;
    static HttpClient client{loop};
    return client;
}

std::string user_agent() {
    return fmt::format("QuelmarClient/0.1.0 ({})", installation().contact);
}

}  // namespace qm
