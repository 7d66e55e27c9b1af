#include "platform/network.h"

#include "base/guarded.h"
#include "base/text.h"
#include "platform/windows/registry.h"

// Needs windows.h before it.
#include <wincrypt.h>

namespace qm::platform {
namespace {

constexpr auto internet_settings = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

/// The setting is one "host:port" for everything, or a list like "http=host:port;https=host:port".
std::string proxy_for_scheme(const std::string& setting, const std::string& scheme) {
    for (const auto& entry : split(setting, "; ")) {
        const std::string address{without_prefix(entry, scheme + "=")};
        if (address.empty() || contains(address, "=")) continue;
        return contains(address, "://") ? address : "http://" + address;
    }
    return {};
}

using Certificate = std::unique_ptr<const CERT_CONTEXT, decltype(&CertFreeCertificateContext)>;

Certificate add_certificate(HCERTSTORE store, const std::string& der) {
    const CERT_CONTEXT* added = nullptr;
    CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(der.data()),
                                     static_cast<DWORD>(der.size()), CERT_STORE_ADD_ALWAYS, &added);
    return {added, CertFreeCertificateContext};
}

std::string to_pem(const CERT_CONTEXT& certificate) {
    const auto encode = [&](char* text, DWORD size) {
        CryptBinaryToStringA(certificate.pbCertEncoded, certificate.cbCertEncoded, CRYPT_STRING_BASE64HEADER,
                             text, &size);
        return size;
    };
    std::string pem(encode(nullptr, 0), '\0');
    pem.resize(encode(pem.data(), static_cast<DWORD>(pem.size())));
    return pem;
}

}  // namespace

Proxy system_proxy() {
    if (registry_number(HKEY_CURRENT_USER, internet_settings, L"ProxyEnable").value_or(0) == 0) return {};
    const auto servers = registry_text(HKEY_CURRENT_USER, internet_settings, L"ProxyServer").value_or("");
    const auto bypass = registry_text(HKEY_CURRENT_USER, internet_settings, L"ProxyOverride").value_or("");
    return {proxy_for_scheme(servers, "http"), proxy_for_scheme(servers, "https"),
            replace_all(bypass, ";", ",")};
}

std::string trusted_roots_pem(const std::vector<std::string>& chain) {
    const auto store = CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, 0, nullptr);
    const Finally close_store{[&] { CertCloseStore(store, 0); }};
    std::vector<Certificate> presented;
    for (const auto& der : chain) presented.push_back(add_certificate(store, der));
    if (presented.empty() || !presented.front()) return {};

    char server_use[] = szOID_PKIX_KP_SERVER_AUTH;
    char* uses[] = {server_use};
    CERT_CHAIN_PARA wanted{.cbSize = sizeof wanted, .RequestedUsage = {USAGE_MATCH_TYPE_AND, {1, uses}}};
    const CERT_CHAIN_CONTEXT* built = nullptr;
    if (!CertGetCertificateChain(nullptr, presented.front().get(), nullptr, store, &wanted, 0, nullptr,
                                 &built)) {
        return {};
    }
    const Finally free_chain{[&] { CertFreeCertificateChain(built); }};
    if (built->TrustStatus.dwErrorStatus != CERT_TRUST_NO_ERROR) return {};
    // The system may have reached its root through issuers that it had stored or fetched, rather than through
    // those that the server sent, and the root is of no use without them.
    const auto& path = *built->rgpChain[0];
    std::string issuers;
    for (DWORD index = path.cElement > 1 ? 1 : 0; index < path.cElement; ++index) {
        issuers += to_pem(*path.rgpElement[index]->pCertContext);
    }
    return issuers;
}

}  // namespace qm::platform
