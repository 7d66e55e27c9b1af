/*
 * Takes proxies and root certificates from environment variables and fixed file paths, looked up
 * afresh on each call.
 */
#include "platform/network.h"

#include "base/files.h"
#include "base/text.h"
#include "platform/system.h"

namespace qm::platform {
namespace {

std::string proxy_variable(const std::string& name) {
    // The name as given wins even when set but empty; the upper-case form counts only when it is
    // unset.
    return environment_variable(name).value_or(environment_variable(to_upper(name)).value_or(""));
}

}  // namespace

Proxy system_proxy() {
    return {proxy_variable("http_proxy"), proxy_variable("https_proxy"), proxy_variable("no_proxy")};
}

std::string trusted_roots_pem(const std::vector<std::string>& /*chain*/) {
    // When this variable is set, its file is final: an unreadable one gives an empty result, and
    // the bundles below are not tried.
    if (const auto file = environment_variable("SSL_CERT_FILE")) return try_read_file(*file).value_or("");
    for (const char* bundle :
         {"/etc/ssl/certs/ca-certificates.crt", "/etc/pki/tls/certs/ca-bundle.crt", "/etc/ssl/cert.pem"}) {
        if (auto roots = try_read_file(bundle)) return *roots;
    }
    return {};
}

}  // namespace qm::platform
