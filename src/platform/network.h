#pragma once

#include <string>

namespace qm::platform {

/// The system's proxy. An empty address means a direct connection.
struct Proxy {
    std::string http;
    std::string https;
    /// Host names, separated by commas, that are reached directly with all their sub-domains.
    std::string bypass;
};

Proxy system_proxy();

/// The certificates of the system's store, as PEM text.
std::string trusted_roots_pem();

}  // namespace qm::platform
