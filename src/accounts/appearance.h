#pragma once

#include <optional>
#include <string>
#include <vector>

#include "accounts/accounts.h"
#include "accounts/profile.h"
#include "accounts/skin_image.h"

// An account's skin and cape: on the game's profile for a Microsoft account, on this machine for an offline
// one.
namespace qm::accounts {

// These two answer the account as it is stored afterwards.
Account wear_skin(const std::string& id, const Skin& skin);
Account reset_skin(const std::string& id);

/// Throws a text for the player when the account wears the default skin.
Skin current_skin(const std::string& id);

std::vector<Cape> get_capes(const std::string& id);
/// No cape hides it.
void set_cape(const std::string& id, const std::optional<std::string>& cape_id);

}  // namespace qm::accounts
