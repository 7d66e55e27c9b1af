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
        // A ping or a pong ends no read, but it shows that the peer is still there.
        socket.control_callback([this](beast::websocket::frame_type, beast::string_view) { heard(); });
    }

    /// Calls `begin(done)` on the socket thread and waits for that completion.
    error_code wait_for(Deadline deadline, const std::function<void(Done)>& begin) {
        const auto start = [&](auto handler) {
            handler.get_cancellation_slot().assign([this](asio::cancellation_type) { drop(); });
            begin(Done{handler.get()});
        };
        return Operation::run(deadline, start).error;
    }

    /// For one receiving thread at a time. With a `silence`, the wait ends once no frame has come for that
    /// long.
    std::optional<Message> read_message(Deadline deadline, std::optional<Milliseconds> silence) {
        beast::flat_buffer buffer;
        const auto error = wait_for(deadline, [&](Done done) {
            if (closing) return done({}, 0);
            silence_ = silence;
            fell_silent_ = false;
            heard();
            socket.async_read(buffer, [this, done = std::move(done)](error_code error, std::size_t length) {
                silence_.reset();
                silence_timer_.cancel();
                done(error, length);
            });
        });
        if (fell_silent_) throw TimedOut{};
        if (closing || is_orderly_end(error)) return std::nullopt;
        check(error);
        return Message{socket.got_binary() ? Kind::Binary : Kind::Text,
                       {static_cast<const char*>(buffer.data().data()), buffer.size()}};
    }

    // These belong to the socket thread.
    void write(asio::const_buffer data, Kind kind, Done done) {
        if (closing) return done(asio::error::not_connected, 0);
        socket.binary(kind == Kind::Binary);
        socket.async_write(data, std::move(done));
    }

    void close(const beast::websocket::close_reason& reason = beast::websocket::close_code::normal) {
        if (closing.exchange(true)) return;
        closing_timer_.expires_after(closing_limit);
        closing_timer_.async_wait([self = shared_from_this()](error_code) { self->drop(); });
        // A closing that fails, or whose answer is not read, ends without the teardown: drop it here too.
        socket.async_close(reason, [self = shared_from_this()](error_code) {
            self->closing_timer_.cancel();
            self->drop();
        });
    }

    /// The peer's answer is left unread, so the connection ends as soon as the closing message is out.
    void close_unheard() {
        if (!closing) socket.next_layer().stop_reading();
        close({});
    }

    void drop() { socket.next_layer().drop(); }

    beast::websocket::stream<WebSocketTransport, false> socket;
    std::atomic<bool> closing = false;
    /// Beast takes one write at a time.
    std::mutex sending;

private:
    /// While a read waits with a silence, each frame starts that silence again.
    void heard() {
        if (!silence_) return;
        silence_timer_.expires_after(*silence_);
        silence_timer_.async_wait([self = shared_from_this()](error_code error) {
            // The read may have ended, or the silence started again, just as it ran out.
            if (error || !self->silence_ || self->silence_timer_.expiry() > Clock::now()) return;
            self->fell_silent_ = true;
            self->drop();
        });
    }

    asio::steady_timer closing_timer_{socket_thread()};
    asio::steady_timer silence_timer_{socket_thread()};
    std::optional<Milliseconds> silence_;
    bool fell_silent_ = false;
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
    return connection_->read_message(deadline, std::nullopt);
}

std::optional<WebSocket::Message> WebSocket::receive_unless_silent(Milliseconds silence) const {
    return connection_->read_message(no_deadline, silence);
}

void WebSocket::send(std::string_view data, Kind kind, Deadline deadline) const {
    const std::lock_guard lock{connection_->sending};
    check(connection_->wait_for(
        deadline, [&](Done done) { connection_->write(asio::buffer(data), kind, std::move(done)); }));
}

void WebSocket::close() const {
    asio::post(socket_thread(), [connection = connection_] { connection->close(); });
}

void WebSocket::close_unheard() const {
    asio::post(socket_thread(), [connection = connection_] { connection->close_unheard(); });
}

void WebSocket::carry(const TcpStream& stream) const {
    connection_->wait_for(no_deadline, [&](Done done) {
        const auto pump = std::make_shared<Pump>(connection_, stream, std::move(done));
        pump->send_next();
        pump->receive_next();
    });
}

}  // namespace qm
