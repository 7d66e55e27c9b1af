#pragma once

#include <string>

#include "base/json.h"

namespace qm::integrations {

/// Answers a request of the game mod that has passed the secret check. `target` is the path with any query,
/// and `body` is null when there was no JSON. What this throws reaches the mod as {"error": text}.
Json route_bridge_request(const std::string& method, const std::string& target, const Json& body);

}  // namespace qm::integrations
