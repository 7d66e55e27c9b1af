#pragma once

#include "content/kinds.h"

// A share code is "QUELMAR1:" and a shared pack, deflated and in URL-safe base64.
namespace qm::content {

std::string encode_share_code(const Json& pack);
/// Answers whatever JSON the code holds.
Json decode_share_code(std::string_view code);

std::string share_code(const InstanceId& instance);
Instance import_code(const std::string& code);

}  // namespace qm::content
