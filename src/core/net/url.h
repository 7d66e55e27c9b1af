#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

struct Url {
    /// In lower case, like the host.
    std::string scheme;
    /// An IPv6 address without its brackets.
    std::string host;
    /// The scheme's own when the address names none.
    std::uint16_t port = 0;
    std::string path;
    /// Without the "?".
    std::string query;
    /// "name:password", decoded; empty when the address has none.
    std::string credentials;
};

/// Reads an absolute address of any scheme.
std::optional<Url> parse_url(const std::string& text);

using NameValues = std::vector<std::pair<std::string, std::string>>;

/// "a=1&b=2", percent-encoded.
std::string encode_query(const NameValues& parameters);
std::string with_query(std::string_view address, const NameValues& parameters);

/// An id from outside as exactly one segment of an address's path. Throws for an empty one and for "." and
/// "..", which no encoding keeps from being resolved.
std::string url_segment(std::string_view id);

}  // namespace qm
