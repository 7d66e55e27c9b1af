#include "core/net/route.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <algorithm>

#include "base/text.h"
#include "platform/network.h"

namespace qm {
namespace {

bool is_loopback(std::string_view host) {
    const bool is_address = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || host == "::1" || (is_address && host.starts_with("127."));
}

bool is_bypassed(std::string_view host, std::string_view bypass) {
    return std::ranges::any_of(split(to_ascii_lower(bypass), ", "), [&](const std::string& entry) {
        const std::string domain{without_prefix(without_prefix(entry, "*"), ".")};
        return entry == "*" || (!domain.empty() && (host == domain || host.ends_with("." + domain)));
    });
}

X509_STORE* load_system_roots() {
    const auto pem = platform::trusted_roots_pem();
    auto* store = X509_STORE_new();
    auto* source = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    while (auto* certificate = PEM_read_bio_X509_AUX(source, nullptr, nullptr, nullptr)) {
        X509_STORE_add_cert(store, certificate);
        X509_free(certificate);
    }
    BIO_free(source);
    // The end of the text is reported as an error, which the next TLS call would take for its own.
    ERR_clear_error();
    return store;
}

}  // namespace

std::string proxy_for(const Url& url) {
    const auto proxy = platform::system_proxy();
    if (is_loopback(url.host) || is_bypassed(url.host, proxy.bypass)) return {};
    return url.scheme == "https" || url.scheme == "wss" ? proxy.https : proxy.http;
}

void trust_system_roots(ssl_ctx_st* context) {
    static X509_STORE* const roots = load_system_roots();
    SSL_CTX_set1_cert_store(context, roots);
}

}  // namespace qm
