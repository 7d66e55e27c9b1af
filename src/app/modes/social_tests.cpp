#include "app/modes/social_tests.h"

#include <thread>

#include "app/debug_form.h"
#include "base/console.h"
#include "base/tasks.h"
#include "core/net/tcp.h"
#include "social/requests.h"
#include "social/sign_in.h"
#include "social/world/guest.h"
#include "social/world/host.h"

namespace qm::app {
namespace {

using std::this_thread::sleep_for;

constexpr std::size_t payload_size = 200'000;
constexpr auto round_trip_limit = 20s;

/// What the step answers; or nothing, with its error printed after `failure`.
template <class Step>
auto attempt(std::string_view failure, Step step) -> std::optional<decltype(step())> {
    try {
        return step();
    } catch (const std::exception& error) {
        print_line(fmt::format("{}: {}", failure, error_text(error)));
        return std::nullopt;
    }
}

std::string outcome_of_request(const std::string& path) {
    try {
        return "Ok(" + debug_form(compact_json(social::social_get(path))) + ")";
    } catch (const std::exception& error) {
        return "Err(" + error_text(error) + ")";
    }
}

void echo(const TcpStream& connection) {
    std::vector<char> buffer(65'536);
    while (const auto length = connection.read_some(buffer)) connection.write({buffer.data(), length});
}

std::uint16_t start_echo_server() {
    const TcpListener listener;
    spawn([listener] {
        while (const auto connection = listener.accept()) spawn([connection] { echo(*connection); });
    });
    return listener.port();
}

std::string read_payload(const TcpStream& game, std::size_t size, Deadline deadline) {
    std::string bytes(size, '\0');
    for (std::span<char> rest{bytes}; !rest.empty();) {
        const auto length = game.read_some(rest, deadline);
        if (length == 0) fail("early eof");
        rest = rest.subspan(length);
    }
    return bytes;
}

Clock::duration time_round_trip(std::uint16_t port) {
    const auto game = TcpStream::connect("127.0.0.1", port, Clock::now() + round_trip_limit);
    std::string payload(payload_size, '\0');
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i % 251);

    const auto start = Clock::now();
    game.write(payload, start + round_trip_limit);
    if (read_payload(game, payload.size(), Clock::now() + round_trip_limit) != payload) {
        fail("the bytes came back changed");
    }
    return Clock::now() - start;
}

}  // namespace

void social_selftest(const ModeArguments&) {
    const auto reply = attempt("login failed", social::social_login_with_account);
    if (!reply) return;
    print_line(fmt::format("login ok: {} {}", compact_json(json_at(*reply, "name")),
                           compact_json(json_at(*reply, "uuid"))));
    print_line("me: " + outcome_of_request("/me"));
    print_line("friends: " + outcome_of_request("/friends"));
    // Time for the event socket to connect and say so in the log.
    sleep_for(3s);
}

void world_relay_selftest(const ModeArguments&) {
    const social::WorldOffer offer{"Relay test", "1.21.11", "fabric", start_echo_server()};
    if (!attempt("login failed", social::social_login_with_account)) return;
    const auto world = attempt("host failed", [&] { return social::start_world_hosting(offer); });
    if (!world) return;
    sleep_for(2s);

    if (const auto port = attempt("join failed", [&] { return social::join_hosted_world(*world); })) {
        const auto time = attempt("WORLD RELAY FAILED", [&] { return time_round_trip(*port); });
        if (time) print_line("WORLD RELAY OK: 200 KB round trip in " + debug_form(*time));
    }
    social::stop_world_hosting();
    // The world is unregistered in the background.
    sleep_for(1s);
}

}  // namespace qm::app
