#pragma once

#include <string>
#include <string_view>

namespace qm::social {

/// What the player is told for an error text of the server. An unknown one is passed on as it is.
std::string social_error_text(std::string_view server_text);

}  // namespace qm::social
