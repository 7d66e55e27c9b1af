#pragma once

#include <optional>
#include <string>

#include "accounts/accounts.h"

namespace qm::accounts {

/// The account with this id, or the active one, with a usable game token. A Microsoft account is refreshed
/// first if it needs that, which also makes it the active one. Callers that race cause a single refresh.
Account fresh_account(const std::optional<std::string>& id = std::nullopt);

/// The active account for a launch: fresh, or as it is stored when the sign-in services cannot be reached at
/// all, because an installed game needs no network.
Account account_for_play();

}  // namespace qm::accounts
