#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Sharing a world that the game has opened to the local network. The relay announces each guest on a control
// socket, and the guest's bytes then travel on a data socket of their own.
namespace qm::social {

struct WorldOffer {
    std::string name;
    std::string mc;
    std::string loader;
    /// Where the game listens.
    std::uint16_t port = 0;
};

struct WorldHost {
    std::string id;
    std::string name;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
    }
};

/// Replaces whatever was hosted and answers the world's id. After a failure nothing is hosted.
std::string start_world_hosting(const WorldOffer& offer);
/// No further guest is admitted; those who are playing stay.
void stop_world_hosting();
std::optional<WorldHost> world_host_info();

/// Whether the relay announced a guest with an offline account of this name in the last two minutes.
bool is_offline_guest(const std::string& name);

}  // namespace qm::social
