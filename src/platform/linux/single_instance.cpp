#include "platform/single_instance.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <array>
#include <cstdio>
#include <thread>

#include "base/clock.h"
#include "base/digest.h"
#include "base/error.h"
#include "base/text.h"
#include "platform/linux/descriptor.h"
#include "platform/system.h"

namespace qm::platform {
namespace {

constexpr int claim_attempts = 20;
constexpr Milliseconds pause_between_attempts{50};
constexpr Milliseconds pause_after_failed_accept{100};

/// Stands between the arguments on their way, since no argument can hold it.
constexpr std::string_view separator{"\0", 1};

/// An abstract socket, which vanishes with its process and so is never left over from a crash.
sockaddr_un address_of(const std::string& name) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const auto text = fmt::format("quelmar-client-{}-{}", ::geteuid(), hex_digest(Hash::Sha1, name));
    text.copy(&address.sun_path[1], sizeof address.sun_path - 1);
    return address;
}

/// Abstract sockets have no file rights, so both ends check who is at the other.
bool is_same_user(const Descriptor& connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

Descriptor make_socket() {
    Descriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (!socket) fail_with_errno();
    return socket;
}

bool hand_over(const sockaddr_un& address, const SingleInstance::Arguments& arguments) {
    const auto socket = make_socket();
    return ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           is_same_user(socket) && socket.write_all(join(arguments, separator));
}

std::string read_to_end(const Descriptor& connection) {
    std::string bytes;
    std::array<char, 4096> buffer{};
    while (true) {
        const auto count =
            uninterrupted([&] { return ::read(connection.get(), buffer.data(), buffer.size()); });
        if (count <= 0) return bytes;
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

class ListeningInstance final : public SingleInstance {
public:
    explicit ListeningInstance(Descriptor socket) : socket_{std::move(socket)} {}

    Arguments next_start() override {
        while (true) {
            const Descriptor connection{
                uninterrupted([&] { return ::accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC); })};
            // Out of descriptors for a moment, or a start that gave up while it waited: the starts after it
            // must still be heard.
            if (!connection) std::this_thread::sleep_for(pause_after_failed_accept);
            if (connection && is_same_user(connection)) return split(read_to_end(connection), separator);
        }
    }

private:
    Descriptor socket_;
};

/// Stands in when a stranger holds the name: no start ever comes.
class UnheardInstance final : public SingleInstance {
public:
    Arguments next_start() override {
        while (true) std::this_thread::sleep_for(std::chrono::hours{24});
    }
};

}  // namespace

std::unique_ptr<SingleInstance> SingleInstance::claim(const std::string& name, const Arguments& arguments) {
    const auto address = address_of(name);
    auto socket = make_socket();
    // The holder may be just starting or just ending, so both roles get a few tries. If neither works out, a
    // stranger sits on the name, and the launcher runs without hearing of second starts.
    for (int attempt = 0; attempt < claim_attempts; ++attempt) {
        if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(socket.get(), SOMAXCONN) == 0) {
            return std::make_unique<ListeningInstance>(std::move(socket));
        }
        if (hand_over(address, arguments)) return nullptr;
        std::this_thread::sleep_for(pause_between_attempts);
    }
    return std::make_unique<UnheardInstance>();
}

void restart_program() {
    const auto program = executable_path();
    std::fflush(stdout);
    ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    ::execl(program.c_str(), program.c_str(), nullptr);
    fail_with_errno();
}

}  // namespace qm::platform
