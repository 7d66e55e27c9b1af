#include "base/record.h"

namespace qm::record_detail {

namespace {

std::string mismatch_text(std::string_view found, std::string_view keys) {
    if (keys.empty()) return fmt::format("invalid value: {}", found);
    return fmt::format("invalid value for `{}`: {}", keys, found);
}

}  // namespace

Mismatch::Mismatch(std::string found, std::string keys)
    : ErrorChain{mismatch_text(found, keys)}, found_{std::move(found)}, keys_{std::move(keys)} {}

Mismatch Mismatch::under(std::string_view key) const {
    return {found_, keys_.empty() ? std::string{key} : fmt::format("{}.{}", key, keys_)};
}

void fail_mismatch(const Json& found, std::string_view expected) {
    // A text is not quoted: it could be a secret, and errors are logged.
    const auto shown = found.is_number() || found.is_boolean() ? " `" + compact_json(found) + "`" : "";
    throw Mismatch{fmt::format("{}{}, expected {}", found.type_name(), shown, expected)};
}

void fail_missing(std::string_view key) {
    fail("missing field `{}`", key);
}

}  // namespace qm::record_detail
