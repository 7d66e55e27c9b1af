#pragma once

#include <cstdint>
#include <string>

#include "accounts/accounts.h"
#include "accounts/microsoft.h"

// The device-code sign-in as the player goes through it. There is one at a time: a new one ends the old.
namespace qm::accounts {

DeviceCodeInfo ms_login_start();

/// Waits until the player has finished in the browser, and stores the account as the active one.
AccountInfo ms_login_poll(const std::string& device_code, std::uint64_t interval_seconds);

/// Ends the sign-in that is under way, and no later one.
void ms_login_cancel();

}  // namespace qm::accounts
