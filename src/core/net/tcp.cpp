/*
 * Offers blocking TCP connections and a loopback listener on top of one thread that drives the
 * sockets. Connecting, reading, writing and accepting each pass through `Operation::run`, which
 * starts the work on that thread and waits for it. Shutdown and close are posted there without
 * waiting. The posted work shares ownership of the socket, so it stays valid when the stream
 * object is already gone.
 */
#include "core/net/tcp.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <future>
#include <thread>

#include "base/tasks.h"
#include "core/net/operation.h"

namespace qm {

using asio::ip::tcp;

struct TcpListener::Acceptor {
    asio::ip::tcp::acceptor tcp{socket_thread()};
    // Kept apart from the acceptor, so `port` can answer from any thread and even after a close.
    std::uint16_t port = 0;
};

namespace {

std::shared_ptr<TcpStream::Socket> new_socket() {
    return std::make_shared<TcpStream::Socket>(TcpStream::Socket{tcp::socket{socket_thread()}});
}

TcpStream without_delay(std::shared_ptr<TcpStream::Socket> socket) {
    error_code ignored;
    // Small writes go out at once instead of being gathered. A failure is ignored because the
    // connection works without the option.
    socket->tcp.set_option(tcp::no_delay{true}, ignored);
    return TcpStream{std::move(socket)};
}

/// A lookup cannot be interrupted, so it runs as a task that is left behind when the deadline passes.
tcp::resolver::results_type resolve(const std::string& host, std::uint16_t port, Deadline deadline) {
    // Shared with the task, which may finish its lookup after the caller has given up.
    const auto found = std::make_shared<std::promise<std::pair<error_code, tcp::resolver::results_type>>>();
    auto result = found->get_future();
    spawn([found, host, port] {
        error_code error;
        auto addresses = tcp::resolver{socket_thread()}.resolve(host, std::to_string(port), error);
        found->set_value({error, std::move(addresses)});
    });
    if (deadline != no_deadline && result.wait_until(deadline) == std::future_status::timeout)
        throw TimedOut{};
    auto [error, addresses] = result.get();
    check(error);
    return addresses;
}

}  // namespace

asio::io_context& socket_thread() {
    static asio::io_context& context = []() -> auto& {
        static asio::io_context started{1};
        std::thread{[] {
            // Without this guard `run` would return as soon as no operation is pending, and later
            // ones would never complete.
            const auto keep_running = asio::make_work_guard(started);
            started.run();
        }}.detach();
        return started;
    }
    ();
    return context;
}

TcpStream TcpStream::connect(const std::string& host, std::uint16_t port, Deadline deadline) {
    // Stands if the lookup gives no addresses; otherwise the error of the last address tried
    // replaces it.
    error_code error = asio::error::host_not_found;
    for (const auto& address : resolve(host, port, deadline)) {
        // Each address gets a new socket, but all share one deadline: when it passes, `TimedOut`
        // leaves the loop and the remaining addresses are not tried.
        auto socket = new_socket();
        error = Operation::run(deadline, [&](auto handler) {
                    socket->tcp.async_connect(address, handler);
                }).error;
        if (!error) return without_delay(std::move(socket));
    }
    if (error == asio::error::connection_refused) throw NobodyListens{error.message()};
    throw ErrorChain{error.message()};
}

std::size_t TcpStream::read_some(std::span<char> buffer, Deadline deadline) const {
    const auto result = Operation::run(deadline, [&](auto handler) {
        socket_->tcp.async_read_some(asio::buffer(buffer.data(), buffer.size()), handler);
    });
    // The end of the stream is no error here: it gives 0 bytes, which `read_exactly` relies on. An
    // empty buffer gives 0 as well, so callers should pass room for at least one byte.
    if (result.error != asio::error::eof) check(result.error);
    return result.bytes;
}

std::string TcpStream::read_exactly(std::size_t count, Deadline deadline) const {
    std::string bytes(count, '\0');
    // The deadline covers all the pieces together. For a count of 10, a first read of 4 leaves a
    // span of 6 to fill; a count of 0 returns without reading.
    for (std::span<char> rest{bytes}; !rest.empty();) {
        const auto length = read_some(rest, deadline);
        if (length == 0) fail("the connection closed early");
        rest = rest.subspan(length);
    }
    return bytes;
}

void TcpStream::write(std::string_view bytes, Deadline deadline) const {
    // The bytes are not copied; they stay valid because the caller waits until the whole write has
    // ended.
    const auto begin = [&](auto handler) { asio::async_write(socket_->tcp, asio::buffer(bytes), handler); };
    check(Operation::run(deadline, begin).error);
}

// Closes the sending half alone, so the peer sees the end of the data while its answer can still
// be read.
void TcpStream::finish_sending() const {
    asio::post(socket_thread(), [socket = socket_] {
        error_code ignored;
        socket->tcp.shutdown(tcp::socket::shutdown_send, ignored);
    });
}

void TcpStream::close() const {
    // Closing on the socket thread keeps it from racing with an operation there. A pending read or
    // write ends as aborted, which wakes its blocked caller with an exception.
    asio::post(socket_thread(), [socket = socket_] {
        error_code ignored;
        socket->tcp.close(ignored);
    });
}

TcpListener::TcpListener() : acceptor_{std::make_shared<Acceptor>()} {
    try {
        // Port 0 lets the system choose a free port, which is read back on the next step. Binding
        // to loopback keeps other machines out.
        acceptor_->tcp = tcp::acceptor{socket_thread(), {asio::ip::address_v4::loopback(), 0}, false};
        acceptor_->port = acceptor_->tcp.local_endpoint().port();
    } catch (const boost::system::system_error& error) {
        check(error.code());
    }
}

std::uint16_t TcpListener::port() const {
    return acceptor_->port;
}

std::optional<TcpStream> TcpListener::accept(Deadline deadline) const {
    auto socket = new_socket();
    const auto begin = [&](auto handler) { acceptor_->tcp.async_accept(socket->tcp, handler); };
    const auto error = Operation::run(deadline, begin).error;
    // A close during the wait gives the first error and a close before it the second; both mean
    // that no more connections will come. A passed deadline has already thrown `TimedOut`.
    if (error == asio::error::operation_aborted || error == asio::error::bad_descriptor) return std::nullopt;
    check(error);
    return without_delay(std::move(socket));
}

void TcpListener::close() const {
    asio::post(socket_thread(), [acceptor = acceptor_] {
        error_code ignored;
        acceptor->tcp.close(ignored);
    });
}

}  // namespace qm
