#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "accounts/accounts.h"
#include "accounts/microsoft.h"
#include "base/json.h"

namespace qm::accounts {

/// Goes from a Microsoft sign-in through Xbox Live and XSTS to the game's token and profile. Stores nothing.
Account log_in_to_game(const MicrosoftTokens& tokens);

/// What the player is told when an Xbox Live reply carries an `XErr`; nothing for one without.
std::optional<std::string> xbox_refusal(const Json& reply_body);

/// Logins are rate-limited, so a token that cannot be decoded counts as having a profile.
bool lacks_java_profile(std::string_view game_token);

}  // namespace qm::accounts
