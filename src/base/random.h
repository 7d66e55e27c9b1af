#pragma once

#include <cstddef>
#include <string>

// All from the system's generator, so good for secrets too.
namespace qm {

std::string random_bytes(std::size_t count);
std::string random_hex(std::size_t digits);
/// A version-4 UUID with its dashes.
std::string random_uuid();

}  // namespace qm
