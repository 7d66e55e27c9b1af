#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The two places where the key for the user's secrets can live.
namespace qm::platform {

constexpr std::size_t user_key_size = 32;

enum class WhenMissing { Create, GiveUp };

/// From the Secret Service. Nothing when there is none, or when it would have to prompt the user.
std::optional<std::string> keyring_key(WhenMissing when_missing);

/// From a file that only the user can read. Creating it can throw.
std::optional<std::string> file_key(WhenMissing when_missing);

}  // namespace qm::platform
