#pragma once

#include <optional>
#include <string>

#include "base/json.h"

// With a token, the launcher stays connected to Tessarin for as long as it runs, and passes the player's
// notifications on to the pages as "tessarin" events.
namespace qm::integrations {

/// At the start of the launcher. Does nothing without a stored token.
void start_tessarin();
/// Stores a new token and connects with it, in place of any earlier session.
void start_tessarin_with(const std::string& token);

/// Unregisters where that is possible, forgets the token and ends the session.
void tessarin_disconnect();

/// One request of a page; only the methods that play and browse music are allowed.
Json tessarin_call(const std::string& method, const std::optional<Json>& params);

}  // namespace qm::integrations
