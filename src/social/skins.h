#pragma once

#include "accounts/accounts.h"
#include "base/json.h"

// An offline account's skin exists only on this machine, so friends see it through the social service.
namespace qm::social {

/// Uploads the skin, or removes it there, if this is the signed-in offline account. A failure is only logged.
void sync_social_skin(const accounts::Account& account);

/// The server's skins by uuid, with the active offline account's own entry taken from this machine.
Json skins_with_own();

}  // namespace qm::social
