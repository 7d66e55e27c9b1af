#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm::instances {

struct ServerStatus {
    /// Players now, and at most.
    std::int64_t online = 0;
    std::int64_t max = 0;
    /// With "§" codes.
    std::string motd;
    std::string version;
    /// A data address.
    std::optional<std::string> icon;
    std::int64_t ping_ms = 0;

    static void fields(auto& self, auto&& field) {
        field("online", self.online);
        field("max", self.max);
        field("motd", self.motd);
        field("version", self.version);
        field("icon", self.icon);
        field("pingMs", self.ping_ms);
    }
};

/// What the body of a status packet tells, which is all but the latency.
ServerStatus parse_status(std::string_view reply);

/// Asks a server for its status as the game's server list does, and gives it five seconds to answer.
ServerStatus ping_server(const std::string& address);

}  // namespace qm::instances
