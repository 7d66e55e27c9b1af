#pragma once

#include "instances/instance.h"

namespace qm::instances {

struct LastPlace {
    /// "server" or "world".
    std::string kind;
    /// The server's address, or the world's folder name.
    std::string name;
    std::optional<fs::path> image;

    static void fields(auto& self, auto&& field) {
        field("kind", self.kind);
        field("name", self.name);
        field("image", self.image);
    }
};

/// What a line of the game's log says about where the player is going: the server's address (without the
/// default port), an empty text for a single-player world, or nothing for any other line.
std::optional<std::string> joined_server(std::string_view log_line);

/// Where the player last played, with the newest screenshot. Never fails.
std::optional<LastPlace> instance_last_place(const std::string& id);

}  // namespace qm::instances
