#pragma once

#include <string>
#include <string_view>

// Secrets at rest: tokens, passwords and keys go through these two on their way to and from a file.
namespace qm {

/// Text that only this user on this machine can reveal. The empty text stays empty.
std::string protect_secret(std::string_view plain);

/// A value found in the clear is answered as it is; one that cannot be decrypted reads as empty.
std::string reveal_secret(std::string_view stored);

bool is_protected_secret(std::string_view stored);

}  // namespace qm
