#pragma once

// Heavy. Only for websocket.cpp.

#include <array>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/role.hpp>

#include "core/net/operation.h"
#include "core/net/route.h"

namespace qm {

namespace beast = boost::beast;

/// The bytes under a WebSocket, plain or through TLS. Being one type, it has Beast compiled once.
class WebSocketTransport {
public:
    using executor_type = asio::ip::tcp::socket::executor_type;

    explicit WebSocketTransport(TcpStream stream) : stream_{std::move(stream)} {}

    asio::ip::tcp::socket& next_layer() { return stream_.socket()->tcp; }
    executor_type get_executor() { return next_layer().get_executor(); }

    /// Succeeds only with a trusted certificate that was made out for `host`.
    template <class Handler>
    void async_start_tls(const std::string& host, Handler handler) {
        auto* session = tls_.emplace(next_layer(), tls_context()).native_handle();
        SSL_set1_host(session, host.c_str());
        error_code is_name;
        asio::ip::make_address(host, is_name);
        if (is_name) SSL_set_tlsext_host_name(session, host.c_str());
        tls_->async_handshake(asio::ssl::stream_base::client, std::move(handler));
    }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (reading_stopped_) {
            return asio::post(socket_thread(), beast::bind_front_handler(std::forward<Handler>(handler),
                                                                         asio::error::eof, std::size_t{0}));
        }
        if (tls_) return tls_->async_read_some(buffers, std::forward<Handler>(handler));
        next_layer().async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (!tls_) return next_layer().async_write_some(buffers, std::forward<Handler>(handler));
        // Gathered, or a frame's few bytes of header would travel in a record and a packet of their own.
        const auto length = asio::buffer_copy(asio::buffer(record_), buffers);
        tls_->async_write_some(asio::buffer(record_, length), std::forward<Handler>(handler));
    }

    /// From now on a read ends at once as at the end of the stream, and what the peer still sends stays
    /// unread. The socket itself is left alone: Windows resets a connection whose receiving side is shut down
    /// while data waits, and what is still to be written would be lost.
    void stop_reading() { reading_stopped_ = true; }

    /// Ends every waiting operation.
    void drop() {
        error_code ignored;
        next_layer().close(ignored);
    }

    /// Beast calls this after the closing handshake, which leaves nothing for TLS to protect.
    template <class Handler>
    friend void async_teardown(beast::role_type, WebSocketTransport& transport, Handler&& handler) {
        transport.drop();
        asio::post(socket_thread(), beast::bind_front_handler(std::forward<Handler>(handler), error_code{}));
    }

private:
    static asio::ssl::context& tls_context() {
        static auto context = [] {
            asio::ssl::context made{asio::ssl::context::tls_client};
            made.set_verify_mode(asio::ssl::verify_peer);
            SSL_CTX_set_min_proto_version(made.native_handle(), TLS1_2_VERSION);
            trust_system_roots(made.native_handle());
            return made;
        }();
        return context;
    }

    TcpStream stream_;
    std::optional<asio::ssl::stream<asio::ip::tcp::socket&>> tls_;
    std::array<char, SSL3_RT_MAX_PLAIN_LENGTH> record_{};
    bool reading_stopped_ = false;
};

}  // namespace qm
