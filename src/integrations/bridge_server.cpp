/*
 * Runs a one-request-per-connection HTTP server whose requests must carry a secret. start_bridge
 * publishes the port and secret under a lock and starts the accept loop, which gives each
 * connection a task of its own. That task reads the head and body, compares the secret, lets
 * route_bridge_request produce the JSON, writes the reply and drains the connection before letting
 * go of it. Reading goes through a callback, so the request logic does not depend on a socket.
 */
#include "integrations/bridge_server.h"

#include <openssl/crypto.h>

#include <thread>

#include "base/guarded.h"
#include "base/random.h"
#include "base/tasks.h"
#include "base/text.h"
#include "core/logger.h"
#include "integrations/bridge_routes.h"

namespace qm::integrations {
namespace {

constexpr Logger logger{"bridge"};
constexpr std::string_view end_of_head = "\r\n\r\n";
// Checked before each read, so the buffer can pass it by one read: at most 65,536 + 2,048 bytes
// through read_from.
constexpr std::size_t longest_head = 65'536;
constexpr std::uint64_t longest_body = 262'144;
/// For each read of the head and of the body, and for the reply.
constexpr auto time_limit = 10s;

Guarded<std::optional<BridgeEndpoint>> endpoint;

struct Request {
    std::string method;
    std::string target;
    std::string secret;
    std::uint64_t content_length = 0;
    std::string body;
};

bool read_from(const TcpStream& stream, std::string& bytes, Deadline deadline) {
    char piece[2048];
    const auto length = stream.read_some(piece, deadline);
    bytes.append(piece, length);
    return length > 0;
}

Request parse_head(std::string_view head) {
    const auto lines = split(lossy_utf8(head), "\n");
    auto words = split_words(lines.front());
    // "GET /state HTTP/1.1" keeps its first two words. A shorter line is filled up with empty
    // strings, so both indexes below exist.
    words.resize(2);
    Request request{words[0], words[1]};
    for (const std::string_view line : std::span{lines}.subspan(1)) {
        // Only the first colon separates, so a value may contain more of them. The "\r" left by
        // splitting at "\n" goes away with the trim.
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const auto name = to_ascii_lower(trim(line.substr(0, colon)));
        const auto value = trim(line.substr(colon + 1));
        if (name == "x-quelmar-secret") request.secret = value;
        if (name == "content-length") {
            // An unreadable length counts as 0, and then nothing more is read than what came along
            // with the head.
            request.content_length = parse_number<std::uint64_t>(without_prefix(value, "+")).value_or(0);
        }
    }
    return request;
}

/// A peer that keeps sending is waited for; one that falls silent for the time limit is not.
bool read_on(const ReadMore& read_more, std::string& bytes) {
    return read_more(bytes, Clock::now() + time_limit);
}

std::optional<Request> read_request(const ReadMore& read_more) {
    std::string bytes;
    while (!contains(bytes, end_of_head)) {
        // A head that is too long and a peer that stops before the blank line end alike: the
        // connection closes without a reply.
        if (bytes.size() > longest_head || !read_on(read_more, bytes)) return std::nullopt;
    }
    const auto head_length = bytes.find(end_of_head);
    auto request = parse_head(std::string_view{bytes}.substr(0, head_length));

    // The read that completed the head may already have brought part of the body, so that part is
    // kept.
    request.body = bytes.substr(head_length + end_of_head.size());
    // A declared length of 300,000 is read only until 262,144 bytes are there. If the peer
    // finishes early, the shorter body is still handed on.
    while (request.body.size() < std::min(request.content_length, longest_body)) {
        if (!read_on(read_more, request.body)) break;
    }
    return request;
}

std::string reply_text(int status, const Json& body) {
    const auto text = compact_json(body);
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        status, status == 200 ? "OK" : "Error", text.size(), text);
}

std::string answer(const Request& request, const std::string& secret) {
    // The sizes are compared first because CRYPTO_memcmp reads the same count from both sides. Its
    // running time does not depend on where the bytes differ.
    const bool knows_secret = request.secret.size() == secret.size() &&
                              CRYPTO_memcmp(request.secret.data(), secret.data(), secret.size()) == 0;
    if (!knows_secret) return reply_text(401, {{"error", "bad secret"}});
    try {
        // An empty or malformed body becomes null instead of an error, since many routes need
        // none.
        const auto body = try_parse_json(request.body).value_or(Json());
        return reply_text(200, route_bridge_request(request.method, request.target, body));
    } catch (const std::exception& error) {
        return reply_text(400, {{"error", error_text(error)}});
    }
}

/// Closing with bytes unread would reset the connection, and the peer could lose the reply.
void discard_unread(const TcpStream& stream) try {
    stream.finish_sending();
    // One deadline for the whole drain, unlike read_on, so a peer that keeps sending cannot hold
    // the task beyond it.
    const auto deadline = Clock::now() + time_limit;
    for (std::string unread; read_from(stream, unread, deadline);) unread.clear();
} catch (const ErrorChain&) {
    // The reply is out; a peer that lingers or resets has lost nothing.
}

void serve_connection(const TcpStream& stream, const std::string& secret) {
    try {
        const auto reply = answer_bridge_request(std::bind_front(read_from, stream), secret);
        if (!reply) return;
        stream.write(*reply, Clock::now() + time_limit);
        discard_unread(stream);
    } catch (const TimedOut&) {
        logger.debug("bridge: request failed: deadline has elapsed");
    } catch (const ErrorChain& error) {
        logger.debug("bridge: request failed: {}", error.what());
    }
}

void accept_connections(const TcpListener& listener, const std::string& secret) {
    while (true) {
        try {
            const auto stream = listener.accept();
            if (!stream) return;
            // The stream and the secret are copied into the task. A request that waits, such as a
            // poll for events, therefore does not hold up the next connection.
            spawn([stream, secret] { serve_connection(*stream, secret); });
        } catch (const std::exception&) {
            // The usual cause, no free descriptor, lasts a while.
            std::this_thread::sleep_for(100ms);
        }
    }
}

}  // namespace

std::optional<std::string> answer_bridge_request(const ReadMore& read_more, const std::string& secret) {
    const auto request = read_request(read_more);
    if (!request) return std::nullopt;
    return answer(*request, secret);
}

void start_bridge() {
    // Held until the end, so a second caller waits and then finds the endpoint instead of opening
    // another listener. If listening fails, the endpoint stays empty and a later call tries again.
    const auto published = endpoint.lock();
    if (*published) return;
    try {
        const TcpListener listener;
        const auto secret = replace_all(random_uuid(), "-", "");
        *published = {listener.port(), secret};
        logger.info("bridge: listening on 127.0.0.1:{}", listener.port());
        spawn([listener, secret] { accept_connections(listener, secret); });
    } catch (const std::exception& error) {
        logger.warn("bridge: cannot listen: {}", error_text(error));
    }
}

std::optional<BridgeEndpoint> bridge_endpoint() {
    return endpoint.copy();
}

}  // namespace qm::integrations
