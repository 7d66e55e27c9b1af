#include "integrations/bridge_routes.h"

#include "base/error.h"

namespace qm::integrations {

Json route_bridge_request(const std::string& method, const std::string& target, const Json& /*body*/) {
    fail("unknown endpoint {} {}", method, target.substr(0, target.find('?')));
}

}  // namespace qm::integrations
