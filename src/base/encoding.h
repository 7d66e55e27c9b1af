#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes travel in `std::string`, like text.
namespace qm {

std::string to_hex(std::string_view bytes);

/// The standard alphabet, padded.
std::string to_base64(std::string_view bytes);
/// The URL-safe alphabet, without padding.
std::string to_base64_url(std::string_view bytes);
/// Reads either alphabet, padded or not.
std::optional<std::string> from_base64(std::string_view text);

/// Escapes everything but ASCII letters, digits and "-._~".
std::string percent_encode(std::string_view text);
/// Leaves a broken escape, and "+", as they stand.
std::string percent_decode(std::string_view text);

}  // namespace qm
