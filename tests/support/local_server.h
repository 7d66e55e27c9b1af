#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/pinned.h"
#include "core/net/http.h"
#include "core/net/tcp.h"

namespace qm::test {

/// A plain HTTP server on loopback that answers every connection on a thread of its own.
class LocalServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The request line and the headers, as sent.
        std::string head;
        std::string body;
    };
    /// Writes the reply, whole or not, to the connection, which is closed afterwards.
    using Handler = std::function<void(const Request&, const TcpStream&)>;

    explicit LocalServer(Handler handler);
    ~LocalServer();

    std::string url(std::string_view path) const;
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

std::string reply_head(int status, std::size_t content_length);
std::string reply(int status, const std::string& body);
/// Writes at a steady pace, twenty slices a second, as a slow line delivers.
void write_slowly(const TcpStream& client, std::string_view bytes, std::size_t bytes_per_second);
/// Answers 200 with `body`, sends the head and half of the body, and then nothing until the client hangs up.
void write_half_then_hold(const TcpStream& client, std::string_view body);

/// While it lives, `http_client()` gives a whole request 2 s and a stall 1 s, so that a slow line shows soon.
class ShorterHttpLimits : private Pinned {
public:
    ShorterHttpLimits();
    ~ShorterHttpLimits();

private:
    HttpLimits usual_;
};

}  // namespace qm::test
