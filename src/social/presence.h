#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/json.h"

// What friends see the player doing. It outlasts sign-ins, and every change goes to the server.
namespace qm::social {

struct Playing {
    /// The instance's display name.
    std::string instance;
    std::string mc;
    std::string loader;
    /// None in a single-player world.
    std::optional<std::string> server;

    static void fields(auto& self, auto&& field) {
        field("instance", self.instance);
        field("mc", self.mc);
        field("loader", self.loader);
        field("server", self.server);
    }
};

/// Nothing while the player is merely online.
using Presence = std::optional<Playing>;

/// The server that friends are told of for a launch's server argument: none without one or for a world; a
/// blank one stays an empty address.
std::optional<std::string> presence_server(const std::optional<std::string>& argument);

Presence current_presence();
void set_presence(Presence presence);
/// The game mod's report of where a running game is now.
void set_presence_server(const std::optional<std::string>& server);

/// Hands over the frame of the current presence, which cannot change during the call.
void with_presence_frame(const std::function<void(const Json&)>& use);

}  // namespace qm::social
