#pragma once

#include <optional>
#include <string>

namespace qm::integrations {

/// The two lines of the player's status.
struct DiscordActivity {
    std::string details;
    std::string state;
};

/// Sets the status in the Discord client on this machine, or clears it. Discord shows it for as long as the
/// connection lasts, so that is kept in between. Without an application id nothing is set.
void discord_presence(const std::optional<DiscordActivity>& activity);

}  // namespace qm::integrations
