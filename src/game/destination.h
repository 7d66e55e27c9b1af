#pragma once

#include <optional>
#include <string>

namespace qm::game {

/// Where the game is to go once it has started; with neither, to its main menu.
struct Destination {
    /// "host", "host:port" or "[v6]:port".
    std::optional<std::string> server;
    /// The folder name of a single-player world.
    std::optional<std::string> world;

    /// Reads what the pages send: an address, or "world:" and a world's name.
    static Destination parse(const std::optional<std::string>& text);
};

}  // namespace qm::game
