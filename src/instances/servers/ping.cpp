/*
 * Speaks the game's status protocol over one TCP connection: handshake and status request go out
 * together, the JSON reply comes back, then an echo measures the latency. Packets are built from
 * the inside out, the id before the body and the length before both, and reading peels them in
 * reverse. Connecting and the exchanges share one deadline.
 */
#include "instances/servers/ping.h"

#include <algorithm>

#include "base/random.h"
#include "base/text.h"
#include "core/language.h"
#include "core/net/tcp.h"
#include "instances/servers/address.h"
#include "instances/servers/description.h"

namespace qm::instances {
namespace {

// 2 MiB. The length comes from the server, so it is checked before the body is read into memory.
constexpr std::uint32_t largest_reply = 2 << 20;
constexpr std::uint32_t status_packet = 0;
constexpr std::uint32_t ping_packet = 1;

[[noreturn]] void fail_malformed() {
    throw ErrorChain{tr("neplatná odpověď serveru", "the server's response is invalid")};
}

// Seven bits per byte, the lowest first; a set top bit says that more follow. 300 becomes AC 02.
std::string var_int(std::uint32_t value) {
    std::string bytes;
    for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
    return bytes + static_cast<char>(value);
}

std::uint32_t read_var_int(const std::function<char()>& next_byte) {
    std::uint32_t value = 0;
    // Five bytes of seven bits cover all 32; a fifth that still announces more is malformed.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto byte = static_cast<std::uint8_t>(next_byte());
        value |= (byte & 0x7FU) << shift;
        if (byte < 0x80) return value;
    }
    fail_malformed();
}

std::string with_length(const std::string& bytes) {
    return var_int(static_cast<std::uint32_t>(bytes.size())) + bytes;
}

std::string packet(std::uint32_t id, const std::string& body = "") {
    return with_length(var_int(id) + body);
}

std::string handshake(const std::string& host, std::uint16_t port) {
    const auto any_protocol = var_int(0xFFFFFFFF);
    const auto status_state = var_int(1);
    // The port goes high byte first: 25565 is sent as 63 DD.
    return packet(0, any_protocol + with_length(host) + static_cast<char>(port >> 8) +
                         static_cast<char>(port) + status_state);
}

std::string read_packet(const TcpStream& stream, Deadline deadline) {
    // Taken byte by byte, since only its last byte tells where the length ends, and reading
    // further would eat into the body.
    const auto length = read_var_int([&] { return stream.read_exactly(1, deadline)[0]; });
    if (length > largest_reply) throw ErrorChain{tr("odpověď je moc velká", "the response is too large")};
    return stream.read_exactly(length, deadline);
}

Json status_in(std::string_view reply) {
    const auto next_byte = [&] {
        if (reply.empty()) fail_malformed();
        return std::exchange(reply, reply.substr(1)).front();
    };
    if (read_var_int(next_byte) != status_packet) fail_malformed();
    const auto length = read_var_int(next_byte);
    // A length beyond the end takes just what is left, and JSON that was cut off then fails to
    // parse.
    auto status = try_parse_json(lossy_utf8(reply.substr(0, length)));
    if (!status || !status->is_object()) fail_malformed();
    return std::move(*status);
}

/// The time of an echo; nothing from the servers that hang up after their status.
std::optional<Clock::duration> measure_echo(const TcpStream& stream, Deadline deadline) {
    const auto start = Clock::now();
    try {
        stream.write(packet(ping_packet, random_bytes(8)), deadline);
        // The echo gets a second at most, so that a silent server does not use up the rest of the
        // deadline.
        read_packet(stream, std::min(deadline, start + 1s));
        return Clock::now() - start;
    } catch (const ErrorChain&) {
        return std::nullopt;
    }
}

/// The pages load this address, so a server may name nothing but an embedded picture.
std::optional<std::string> icon_of(const Json& status) {
    const auto icon = replace_all(text_at(status, "favicon"), "\n", "");
    if (!icon.starts_with("data:image/png;base64,")) return std::nullopt;
    return icon;
}

ServerStatus ask_status(const std::string& host, std::uint16_t port, Deadline deadline) {
    const auto stream = TcpStream::connect(host, port, deadline);
    // Started after connecting, so that the latency does not include the connection's setup.
    const auto start = Clock::now();
    stream.write(handshake(host, port) + packet(status_packet), deadline);
    const auto reply = read_packet(stream, deadline);
    const auto status_time = Clock::now() - start;
    auto status = parse_status(reply);
    // The reply is parsed before this, so a malformed one throws without waiting for an echo.
    // Without an echo, the time of the status reply stands in.
    const auto latency = measure_echo(stream, deadline).value_or(status_time);
    status.ping_ms = std::chrono::duration_cast<Milliseconds>(latency).count();
    return status;
}

}  // namespace

ServerStatus parse_status(std::string_view reply) {
    const auto status = status_in(reply);
    // Missing player counts read as 0, and ping_ms stays 0 until ask_status fills it in.
    return {.online = as_integer(json_at(status, "players", "online")).value_or(0),
            .max = as_integer(json_at(status, "players", "max")).value_or(0),
            .motd = description_text(json_at(status, "description")),
            .version = text_at(status, "version", "name"),
            .icon = icon_of(status)};
}

ServerStatus ping_server(const std::string& address) {
    // The lookup comes before the five seconds, which start once the address is settled.
    const auto server = follow_srv_record(parse_server_address(address));
    try {
        return ask_status(server.host, server.port.value_or(default_server_port), Clock::now() + 5s);
    } catch (const TimedOut&) {
        throw ErrorChain{tr("Server neodpovídá", "The server isn't responding")};
    }
}

}  // namespace qm::instances
