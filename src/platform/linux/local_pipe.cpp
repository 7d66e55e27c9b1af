/*
 * Talks to a local server over a Unix stream socket. The socket does not block, so all waiting for
 * data or room happens in poll, which knows the deadline. Closing sets a flag and shuts the
 * connection down, which wakes a waiting reader; the descriptor itself stays open until the object
 * is destroyed, so its number cannot be reused under a running call.
 */
#include "platform/local_pipe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <algorithm>
#include <csignal>
#include <limits>

#include "base/error.h"
#include "platform/linux/descriptor.h"

namespace qm::platform {
namespace {

int poll_timeout(std::optional<Clock::time_point> deadline) {
    if (!deadline) return -1;
    const auto left = std::chrono::ceil<Milliseconds>(*deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

class UnixSocket final : public LocalPipe {
public:
    explicit UnixSocket(const std::string& path) {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        // One byte must remain for the terminating zero, which the zeroed address already holds.
        if (path.size() >= sizeof address.sun_path) fail("the name of the socket is too long");
        path.copy(address.sun_path, path.size());
        if (!socket_ || connect(socket_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            fail_with_errno();
    }

    std::optional<std::size_t> read(std::span<char> buffer,
                                    std::optional<Clock::time_point> deadline) override {
        // Zero means that either side closed the connection, nothing that the deadline passed. On
        // EAGAIN the loop waits again, still for the same deadline.
        while (wait_for(POLLIN, deadline)) {
            if (closed_) return 0;
            const auto count = recv(socket_.get(), buffer.data(), buffer.size(), 0);
            if (count >= 0) return count;
            if (errno != EAGAIN) fail_with_errno();
        }
        return std::nullopt;
    }

    void write(std::string_view bytes, Clock::time_point deadline) override {
        while (!bytes.empty()) {
            // Sends first and waits only when the buffer is full, so a timeout may come after part
            // of the bytes has gone out. Without MSG_NOSIGNAL, a peer that has gone would raise
            // SIGPIPE, which by default ends the process.
            const auto count = send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count >= 0) {
                bytes.remove_prefix(count);
            } else if (errno != EAGAIN) {
                fail_with_errno();
            } else if (!wait_for(POLLOUT, deadline)) {
                fail("timed out");
            }
        }
    }

    void close() override {
        // Set before the shutdown, so that a reader woken by it finds the flag.
        closed_ = true;
        shutdown(socket_.get(), SHUT_RDWR);
    }

    std::optional<std::uint32_t> server_process_id() const override {
        ucred peer{};
        socklen_t size = sizeof peer;
        // A server in another process namespace has the id 0.
        if (getsockopt(socket_.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid == 0) return {};
        return peer.pid;
    }

private:
    bool wait_for(short event, std::optional<Clock::time_point> deadline) const {
        pollfd watched{socket_.get(), event, 0};
        // The timeout is worked out anew after each interruption, so signals cannot stretch the
        // wait. Hang-ups and errors count as ready too, and the following call reports them.
        const int ready = uninterrupted([&] { return poll(&watched, 1, poll_timeout(deadline)); });
        if (ready < 0) fail_with_errno();
        return ready > 0;
    }

    Descriptor socket_{socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    std::atomic<bool> closed_ = false;
};

}  // namespace

std::unique_ptr<LocalPipe> LocalPipe::open(const std::string& address) {
    return std::make_unique<UnixSocket>(address);
}

// Signal 0 is only a test and is not delivered. EPERM also proves that the process exists, though
// it belongs to another user.
bool is_process_alive(std::uint32_t id) {
    // Zero and negative ids would name whole groups of processes.
    return id != 0 && std::in_range<pid_t>(id) && (kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM);
}

}  // namespace qm::platform
