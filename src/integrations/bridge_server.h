#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/net/tcp.h"

// The small HTTP server on loopback through which the product's mod, inside a running game, reaches the
// launcher. Its routes are in bridge_routes.h.
namespace qm::integrations {

struct BridgeEndpoint {
    std::uint16_t port = 0;
    /// Made anew for each run; every request must carry it.
    std::string secret;

    static void fields(auto& self, auto&& field) {
        field("port", self.port);
        field("secret", self.secret);
    }
};

/// Adds what the peer sends next to `bytes`. False when it has finished sending.
using ReadMore = std::function<bool(std::string& bytes, Deadline deadline)>;

/// Reads one request and answers the whole reply; nothing for a head that never ends.
std::optional<std::string> answer_bridge_request(const ReadMore& read_more, const std::string& secret);

/// Starts listening until the process ends. On return the endpoint is known, or the failure is logged.
void start_bridge();

/// Nothing while the bridge does not listen.
std::optional<BridgeEndpoint> bridge_endpoint();

}  // namespace qm::integrations
