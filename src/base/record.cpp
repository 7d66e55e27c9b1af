#include "base/record.h"

namespace qm::record_detail {

void fail_mismatch(const Json& found, std::string_view expected) {
    // A text is not quoted: it could be a secret, and errors are logged.
    const auto shown = found.is_number() || found.is_boolean() ? " `" + compact_json(found) + "`" : "";
    fail("invalid value: {}{}, expected {}", found.type_name(), shown, expected);
}

void fail_missing(std::string_view key) {
    fail("missing field `{}`", key);
}

}  // namespace qm::record_detail
