/*
 * Turns a secret into a marker followed by the platform's sealed bytes in base64, and back. The
 * marker alone decides whether a stored value counts as sealed or as plain.
 */
#include "core/secrets.h"

#include "base/encoding.h"
#include "platform/data_protection.h"

namespace qm {
namespace {

constexpr std::string_view marker = "protected:v1:";

}  // namespace

bool is_protected_secret(std::string_view stored) {
    return stored.starts_with(marker);
}

std::string protect_secret(std::string_view plain) {
    if (plain.empty()) return {};
    return std::string{marker} + to_base64(platform::protect_data(plain));
}

std::string reveal_secret(std::string_view stored) {
    if (!is_protected_secret(stored)) return std::string{stored};
    const auto sealed = from_base64(stored.substr(marker.size()));
    // Broken base64 and a refused decryption get the same answer, so a caller cannot tell them
    // apart.
    return sealed ? platform::unprotect_data(*sealed).value_or("") : "";
}

}  // namespace qm
