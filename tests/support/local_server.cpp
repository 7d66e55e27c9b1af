/*
 * Serves HTTP on loopback: one thread accepts, and each connection gets a thread that reads a
 * single request, records it, calls the handler and closes. `State` is shared by these threads and
 * has to outlive them. The functions at the end build replies and imitate slow or stuck servers.
 */
#include "support/local_server.h"

#include <thread>

#include "base/guarded.h"
#include "base/text.h"

namespace qm::test {
namespace {

LocalServer::Request read_request(const TcpStream& connection) {
    LocalServer::Request request;
    std::string received;
    char buffer[4096];
    // The head may come in pieces, and the last piece may bring some of the body along.
    while (!contains(received, "\r\n\r\n")) {
        const auto length = connection.read_some(buffer);
        if (length == 0) fail("no request");
        received.append(buffer, length);
    }
    request.head = received.substr(0, received.find("\r\n\r\n") + 4);
    request.body = received.substr(request.head.size());

    const auto words = split_words(request.head);
    request.method = words.at(0);
    request.path = words.at(1);
    if (const auto header = std::ranges::find(words, "Content-Length:"); header != words.end()) {
        // Reads only what is still due: with a length of 10 and 4 bytes here already, 6 more.
        request.body += connection.read_exactly(std::stoul(header[1]) - request.body.size());
    }
    return request;
}

}  // namespace

struct LocalServer::State {
    // Called from several threads at once when connections overlap, so what it shares needs its
    // own guard.
    Handler handler;
    TcpListener listener;
    Guarded<std::vector<Request>> requests;
    // Declared last, so it is destroyed and joined first, while the members that its thread uses
    // still exist.
    std::jthread acceptor;

    void accept_all() {
        // Leaving the function joins these threads, so the acceptor ends only after its last
        // connection.
        std::vector<std::jthread> connections;
        while (const auto connection = listener.accept())
            connections.emplace_back(&State::serve, this, *connection);
    }

    void serve(const TcpStream& connection) {
        try {
            const auto request = read_request(connection);
            // Recorded before the handler runs, so whoever has the reply also finds the request.
            requests.lock()->push_back(request);
            handler(request, connection);
        } catch (const ErrorChain&) {
            // The client went away, which some tests ask of it.
        }
        connection.close();
    }
};

LocalServer::LocalServer(Handler handler) : state_{new State{std::move(handler)}} {
    state_->acceptor = std::jthread{&State::accept_all, state_.get()};
}

LocalServer::~LocalServer() {
    // Ends the accept loop; without it, joining the acceptor would wait forever.
    state_->listener.close();
}

std::string LocalServer::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", state_->listener.port(), path);
}

std::vector<LocalServer::Request> LocalServer::requests() const {
    return state_->requests.copy();
}

std::string reply_head(int status, std::size_t content_length) {
    return fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", status,
                       content_length);
}

std::string reply(int status, const std::string& body) {
    return reply_head(status, body.size()) + body;
}

void write_slowly(const TcpStream& client, std::string_view bytes, std::size_t bytes_per_second) {
    constexpr int slices_per_second = 20;
    // At 1000 bytes a second a slice is 50 bytes. At least 1 is needed, or rates below 20 would
    // never advance the loop.
    const auto slice = std::max<std::size_t>(bytes_per_second / slices_per_second, 1);
    auto next = Clock::now();
    for (std::size_t sent = 0; sent < bytes.size(); sent += slice) {
        // Counts from the previous due time, not from now, so time spent writing does not slow the
        // pace.
        std::this_thread::sleep_until(next += 1000ms / slices_per_second);
        client.write(bytes.substr(sent, slice));
    }
}

void write_half_then_hold(const TcpStream& client, std::string_view body) {
    client.write(reply_head(200, body.size()) + std::string{body.substr(0, body.size() / 2)});
    char ignored[1];
    // Blocks until the client hangs up, which keeps the connection open but silent.
    client.read_some(ignored);
}

// The client is shared, so its usual limits are kept for the destructor to put back.
ShorterHttpLimits::ShorterHttpLimits() : usual_{http_client().limits()} {
    http_client().set_limits({.whole_request = 2s, .stall = 1s});
}

ShorterHttpLimits::~ShorterHttpLimits() {
    http_client().set_limits(usual_);
}

}  // namespace qm::test
