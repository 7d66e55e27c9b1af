/*
 * Chooses the proxy for an address and sets up certificate verification for OpenSSL contexts. The
 * contexts share one store of roots, which starts empty and grows as servers present chains that
 * it cannot yet vouch for. Roots added for one connection thus serve later ones.
 */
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
    // Keeps a name such as "127.example.com" from passing for a loopback address.
    const bool is_address = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || host == "::1" || (is_address && host.starts_with("127."));
}

bool is_bypassed(std::string_view host, std::string_view bypass) {
    return std::ranges::any_of(split(to_ascii_lower(bypass), ", "), [&](const std::string& entry) {
        // "*.example.com", ".example.com" and "example.com" all become "example.com". That matches
        // the domain itself and "a.example.com", but not "badexample.com", because the suffix is
        // compared with its dot.
        const std::string domain{without_prefix(without_prefix(entry, "*"), ".")};
        return entry == "*" || (!domain.empty() && (host == domain || host.ends_with("." + domain)));
    });
}

// The first call measures and the second writes. OpenSSL advances the pointer it is given, hence
// the separate `end`.
std::string to_der(X509* certificate) {
    std::string der(static_cast<std::size_t>(std::max(i2d_X509(certificate, nullptr), 0)), '\0');
    auto* end = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(certificate, &end);
    return der;
}

void add_roots(X509_STORE* store, const std::string& pem) {
    // The BIO reads from `pem` without copying it, so the text must outlive it.
    auto* source = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    while (auto* certificate = PEM_read_bio_X509_AUX(source, nullptr, nullptr, nullptr)) {
        X509_STORE_add_cert(store, certificate);
        // The store holds its own reference, so this one is released.
        X509_free(certificate);
    }
    BIO_free(source);
    // The end of the text is reported as an error, which the next TLS call would take for its own.
    ERR_clear_error();
}

/// Asks the system for roots only when none that it has named so far vouches for the server's chain.
int verify_chain(X509_STORE_CTX* verification, void* /*unused*/) {
    auto* presented = X509_STORE_CTX_get0_untrusted(verification);
    std::vector<std::string> chain;
    for (int index = 0; index < sk_X509_num(presented); ++index) {
        auto* certificate = sk_X509_value(presented, index);
        // A known issuer only spares the question to the system; the verdict still comes from
        // `X509_verify_cert`. The lookup returns a reference that has to be freed.
        if (X509* root = nullptr; X509_STORE_CTX_get1_issuer(&root, verification, certificate) == 1) {
            X509_free(root);
            return X509_verify_cert(verification);
        }
        chain.push_back(to_der(certificate));
    }
    add_roots(X509_STORE_CTX_get0_store(verification), platform::trusted_roots_pem(chain));
    return X509_verify_cert(verification);
}

}  // namespace

std::string proxy_for(const Url& url) {
    const auto proxy = platform::system_proxy();
    if (is_loopback(url.host) || is_bypassed(url.host, proxy.bypass)) return {};
    return url.scheme == "https" || url.scheme == "wss" ? proxy.https : proxy.http;
}

void trust_system_roots(ssl_ctx_st* context) {
    static X509_STORE* const roots = X509_STORE_new();
    // The context takes a reference of its own, so freeing a context leaves the shared store
    // alive.
    SSL_CTX_set1_cert_store(context, roots);
    SSL_CTX_set_cert_verify_callback(context, verify_chain, nullptr);
}

}  // namespace qm
