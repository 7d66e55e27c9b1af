#pragma once

#include <string>
#include <vector>

// The player's list of servers, "servers.json".
namespace qm::instances {

struct Server {
    std::string id;
    std::string name;
    std::string address;
    /// The id of the instance to join with.
    std::string instance;
    bool pinned = false;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("address", self.address);
        field("instance", self.instance);
        field("pinned", self.pinned);
    }
};

/// The pinned ones first. A missing or unreadable file reads as empty.
std::vector<Server> load_servers();

/// Replaces the server with the same id, or adds one under a new id. Either way it goes last in its group.
/// An address that `parse_server_address` refuses is refused here too.
Server save_server(Server server);

void remove_server(const std::string& id);

}  // namespace qm::instances
