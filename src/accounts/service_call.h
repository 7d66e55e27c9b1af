#pragma once

#include "base/error.h"
#include "core/net/http.h"

namespace qm::accounts {

/// A request got no reply at all, as opposed to a refusal.
class Unreachable : public ErrorChain {
public:
    using ErrorChain::ErrorChain;
};

/// A reply of an account service. These explain their refusals in the body, so it is read whatever the
/// status.
struct ServiceReply {
    std::string service;
    int status = 0;
    /// Null when it is not JSON.
    Json body;

    bool ok() const { return is_success(status); }
    /// Throws what the service said, or else the status, unless the request succeeded.
    const ServiceReply& checked() const;
    /// A text that a successful reply must have.
    std::string required(std::string_view key) const;
};

/// `service` is the name that errors show to the player.
ServiceReply call_service(std::string service, HttpRequest request);

}  // namespace qm::accounts
