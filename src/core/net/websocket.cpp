#include "core/net/websocket.h"

#include <atomic>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "base/text.h"
#include "core/net/http.h"
#include "core/net/tunnel.h"
#include "core/net/websocket_transport.h"

namespace qm {
namespace {

/// With the 8 bytes of a frame's header, this fills two TLS records.
constexpr std::size_t chunk_size = 32'768 - 8;
/// How long a peer gets to answer the closing handshake.
constexpr auto closing_limit = 3s;

/// One type for all completions, so that each of Beast's operations is compiled once.
using Done = std::function<void(error_code, std::size_t)>;

auto without_length(Done done) {
    return [done = std::move(done)](error_code error) { done(error, 0); };
}

bool is_orderly_end(const error_code& error) {
    return error == beast::websocket::error::closed || error == asio::error::eof ||
           error == asio::ssl::error::stream_truncated;
}

}  // namespace

class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(TcpStream stream) : socket{std::move(stream)} {
        socket.auto_fragment(false);
        socket.write_buffer_bytes(chunk_size);
    }

    /// Calls `begin(done)` on the socket thread and waits for that completion.
    error_code wait_for(Deadline deadline, const std::function<void(Done)>& begin) {
        const auto start = [&](auto handler) {
            handler.get_cancellation_slot().assign([this](asio::cancellation_type) { drop(); });
            begin(Done{handler.get()});
        };
        return Operation::run(deadline, start).error;
    }

    // These three belong to the socket thread.
    void write(asio::const_buffer data, Kind kind, Done done) {
        if (closing) return done(asio::error::not_connected, 0);
        socket.binary(kind == Kind::Binary);
        socket.async_write(data, std::move(done));
    }

    void close() {
        if (closing.exchange(true)) return;
        closing_timer_.expires_after(closing_limit);
        closing_timer_.async_wait([self = shared_from_this()](error_code) { self->drop(); });
        socket.async_close(beast::websocket::close_code::normal,
                           [self = shared_from_this()](error_code) { self->closing_timer_.cancel(); });
    }

    void drop() { socket.next_layer().drop(); }

    beast::websocket::stream<WebSocketTransport, false> socket;
    std::atomic<bool> closing = false;
    /// Beast takes one write at a time.
    std::mutex sending;

private:
    asio::steady_timer closing_timer_{socket_thread()};
};

/// Runs wholly on the socket thread: a packet of the game never waits for another thread to wake.
class WebSocket::Pump : public std::enable_shared_from_this<Pump> {
public:
    Pump(std::shared_ptr<Connection> remote, TcpStream local, Done done)
        : remote_{std::move(remote)}, local_{std::move(local)}, done_{std::move(done)} {}

    void send_next() {
        tcp().async_read_some(asio::buffer(outgoing_), then([this](std::size_t length) {
                                  remote_->write(asio::buffer(outgoing_, length), Kind::Binary,
                                                 then([this](std::size_t) { send_next(); }));
                              }));
    }

    void receive_next() {
        remote_->socket.async_read_some(asio::buffer(incoming_), then([this](std::size_t length) {
                                            if (!remote_->socket.got_binary()) return receive_next();
                                            asio::async_write(tcp(), asio::buffer(incoming_, length),
                                                              then([this](std::size_t) { receive_next(); }));
                                        }));
    }

private:
    asio::ip::tcp::socket& tcp() { return local_.socket()->tcp; }

    /// The completion that goes on with `step`, unless this or the other direction has ended.
    template <class Step>
    Done then(Step step) {
        return [self = shared_from_this(), step](error_code error, std::size_t length) {
            if (!self->done_) return;
            error ? self->end() : step(length);
        };
    }

    void end() {
        remote_->close();
        local_.finish_sending();
        local_.close();
        std::exchange(done_, nullptr)({}, 0);
    }

    std::shared_ptr<Connection> remote_;
    TcpStream local_;
    Done done_;
    std::array<char, chunk_size> outgoing_{};
    std::array<char, chunk_size> incoming_{};
};

WebSocket WebSocket::connect(const std::string& address, Deadline deadline) {
    const auto url = parse_url(address);
    if (!url || (url->scheme != "ws" && url->scheme != "wss")) fail("not a ws:// or wss:// address");
    const bool secure = url->scheme == "wss";

    const auto connection = std::make_shared<Connection>(connect_by_route(*url, deadline));
    auto& socket = connection->socket;
    if (secure) {
        check(connection->wait_for(deadline, [&](Done done) {
            socket.next_layer().async_start_tls(url->host, without_length(std::move(done)));
        }));
    }

    socket.set_option(beast::websocket::stream_base::decorator([](beast::websocket::request_type& request) {
        request.set(beast::http::field::user_agent, user_agent());
    }));
    const std::string host{without_suffix(authority_of(*url), secure ? ":443" : ":80")};
    const auto target = url->query.empty() ? url->path : url->path + "?" + url->query;
    beast::websocket::response_type response;
    const auto error = connection->wait_for(deadline, [&](Done done) {
        socket.async_handshake(response, host, target, without_length(std::move(done)));
    });
    if (error == beast::websocket::error::upgrade_declined) {
        fail("HTTP {}", status_text(static_cast<int>(response.result_int())));
    }
    check(error);
    return WebSocket{connection};
}

std::optional<WebSocket::Message> WebSocket::receive(Deadline deadline) const {
    auto& socket = connection_->socket;
    beast::flat_buffer buffer;
    const auto error = connection_->wait_for(deadline, [&](Done done) {
        connection_->closing ? done({}, 0) : socket.async_read(buffer, std::move(done));
    });
    if (connection_->closing || is_orderly_end(error)) return std::nullopt;
    check(error);
    return Message{socket.got_binary() ? Kind::Binary : Kind::Text,
                   {static_cast<const char*>(buffer.data().data()), buffer.size()}};
}

void WebSocket::send(std::string_view data, Kind kind, Deadline deadline) const {
    const std::lock_guard lock{connection_->sending};
    check(connection_->wait_for(
        deadline, [&](Done done) { connection_->write(asio::buffer(data), kind, std::move(done)); }));
}

void WebSocket::close() const {
    asio::post(socket_thread(), [connection = connection_] { connection->close(); });
}

void WebSocket::carry(const TcpStream& stream) const {
    connection_->wait_for(no_deadline, [&](Done done) {
        const auto pump = std::make_shared<Pump>(connection_, stream, std::move(done));
        pump->send_next();
        pump->receive_next();
    });
}

}  // namespace qm
