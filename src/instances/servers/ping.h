#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

/// Asks a server for its status as the game's server list does, and gives it five seconds to answer.
ServerStatus ping_server(const std::string& address);

}  // namespace qm::instances
