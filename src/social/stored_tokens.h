#pragma once

#include <optional>
#include <string>

// "social-sessions.json": the tokens of password sign-ins by account id, protected at rest.
namespace qm::social {

std::optional<std::string> stored_social_token(const std::string& account_id);

/// No token removes the entry. A failure is only logged, and leaves the file as it was.
void save_social_session(const std::string& account_id, const std::optional<std::string>& token);

}  // namespace qm::social
