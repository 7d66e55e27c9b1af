#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm::instances {

constexpr std::uint16_t default_server_port = 25565;

struct ServerAddress {
    /// An IPv6 address without its brackets.
    std::string host;
    std::optional<std::uint16_t> port;

    bool operator==(const ServerAddress&) const = default;
};

/// Reads "host", "host:port" or "[v6]:port" with a port from 1 to 65535; refuses anything else.
ServerAddress parse_server_address(std::string_view text);

/// Follows the SRV record of a name without a port. Without a record, or an answer, the address stays.
ServerAddress follow_srv_record(const ServerAddress& address);

}  // namespace qm::instances
