#pragma once

#include <string>
#include <vector>

namespace qm::platform {

/// The system's proxy. An empty address means a direct connection.
struct Proxy {
    std::string http;
    std::string https;
    /// Host names, separated by commas, that are reached directly with all their sub-domains.
    std::string bypass;
};

Proxy system_proxy();

/// Roots that the system trusts, as PEM text. `chain` is what a server presented, in DER with its own
/// certificate first. Linux answers its whole store; Windows, which fetches a root only when a chain needs
/// it, answers that one and the issuers that lead to it.
std::string trusted_roots_pem(const std::vector<std::string>& chain);

}  // namespace qm::platform
