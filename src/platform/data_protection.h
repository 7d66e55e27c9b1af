#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm::platform {

/// Encrypts bytes so that only this user on this machine can read them.
std::string protect_data(std::string_view plain);

/// Nothing for another user's, another machine's or damaged data.
std::optional<std::string> unprotect_data(std::string_view sealed);

}  // namespace qm::platform
