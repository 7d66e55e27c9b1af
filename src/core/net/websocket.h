#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/net/tcp.h"

namespace qm {

/// A blocking WebSocket client for "ws" and "wss" addresses. Copies share the connection, and the last one
/// drops it. One thread may receive while others send, and any may close. A missed deadline throws
/// `TimedOut` and ends the connection. No error names the address, which may hold a token.
class WebSocket {
public:
    enum class Kind { Text, Binary };

    struct Message {
        Kind kind = Kind::Text;
        std::string data;
    };

    /// Goes through the system's proxy, and checks the server's certificate and name.
    static WebSocket connect(const std::string& address, Deadline deadline);

    /// Waits for the next message, answering pings meanwhile. Nothing once either side has closed.
    std::optional<Message> receive(Deadline deadline = no_deadline) const;
    /// As `receive`, but gives up only after `silence` without a frame: a ping or pong starts it again.
    std::optional<Message> receive_unless_silent(Milliseconds silence) const;
    void send(std::string_view data, Kind kind = Kind::Text, Deadline deadline = no_deadline) const;

    /// Starts the closing handshake and does not wait for it.
    void close() const;
    /// Sends a closing message without a status code, and ends the connection without reading the answer.
    void close_unheard() const;

    /// Carries the bytes of `stream` in binary messages, both ways, until either side ends; then closes both.
    /// A slow reader holds its sender back. Nothing else may use the two meanwhile.
    void carry(const TcpStream& stream) const;

private:
    class Connection;
    class Pump;

    explicit WebSocket(std::shared_ptr<Connection> connection) : connection_{std::move(connection)} {}

    std::shared_ptr<Connection> connection_;
};

}  // namespace qm
