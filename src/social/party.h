#pragma once

#include "base/json.h"
#include "social/presence.h"
#include "social/world/host.h"

namespace qm::social {

/// Where the player is, as the party is told: a shared world before a server. With neither, throws a text for
/// the player.
Json warp_target(const Presence& presence, const std::optional<WorldHost>& world);

/// Asks the party to come to the player, and answers the server's reply.
Json party_warp();

}  // namespace qm::social
