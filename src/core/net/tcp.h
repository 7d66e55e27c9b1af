#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/error.h"

namespace qm {

using Deadline = Clock::time_point;
constexpr Deadline no_deadline = Deadline::max();

class TimedOut : public ErrorChain {
public:
    TimedOut() : ErrorChain{"timed out"} {}
};

/// Nothing listens at the address: the program that would is not running.
class NobodyListens : public ErrorChain {
public:
    using ErrorChain::ErrorChain;
};

/// A blocking TCP connection. Copies share it, and the last one closes it. One thread may read while another
/// writes, and any may close. A missed deadline throws `TimedOut`.
class TcpStream {
public:
    struct Socket;

    explicit TcpStream(std::shared_ptr<Socket> socket) : socket_{std::move(socket)} {}
    static TcpStream connect(const std::string& host, std::uint16_t port, Deadline deadline);

    /// Waits for some bytes and answers their number; 0 when the peer has finished sending.
    std::size_t read_some(std::span<char> buffer, Deadline deadline = no_deadline) const;
    /// Throws when the peer finishes sooner.
    std::string read_exactly(std::size_t count, Deadline deadline = no_deadline) const;
    void write(std::string_view bytes, Deadline deadline = no_deadline) const;

    /// Tells the peer that nothing more will be written.
    void finish_sending() const;
    /// Makes waiting and later calls throw.
    void close() const;

    /// For code on the socket thread; see socket_thread.h.
    const std::shared_ptr<Socket>& socket() const { return socket_; }

private:
    std::shared_ptr<Socket> socket_;
};

/// Listens on 127.0.0.1, on a port that the system chooses. Copies share it, and the last one closes it.
class TcpListener {
public:
    TcpListener();

    std::uint16_t port() const;
    /// Waits for the next connection; nothing once the listener is closed.
    std::optional<TcpStream> accept(Deadline deadline = no_deadline) const;
    void close() const;

private:
    struct Acceptor;
    std::shared_ptr<Acceptor> acceptor_;
};

}  // namespace qm
