#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Local pictures and video reach the pages over loopback HTTP: web views do not play or seek video from a
// scheme of our own.
namespace qm::host {

/// The address to which a percent-encoded path is appended. The server starts on first use, and the address
/// holds a secret of this run, so no other user of the machine and no web site can read files through it.
const std::string& media_address();

struct ByteRange {
    std::uint64_t first = 0;
    std::uint64_t length = 0;

    bool operator==(const ByteRange&) const = default;
};

/// The part of a file of `size` bytes that a Range header asks for; nothing when it cannot be served.
std::optional<ByteRange> requested_range(std::string_view header, std::uint64_t size);

}  // namespace qm::host
