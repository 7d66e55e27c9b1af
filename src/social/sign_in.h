#pragma once

#include <string>

#include "base/json.h"

// The social identity is always that of the active game account. A Microsoft account proves itself as it does
// to a game server; any other signs in with a password once, and then with the token that it was given.
namespace qm::social {

/// Answers the `token`, `uuid` and `name`. The error "QUELMAR_NEEDS_PASSWORD" asks for the password.
Json social_login_with_account();
/// Answers the server's reply.
Json social_login_password(const std::string& password, bool register_name);
/// Also forgets the active account's token.
void social_logout();

// These two sign in in the background, where a failure is only logged.
void social_login_at_startup();
/// After the active account has changed. Signs out before it returns.
void spawn_social_relogin();

}  // namespace qm::social
