#pragma once

#include <string>

#include "core/net/url.h"

struct ssl_ctx_st;

// How every outgoing connection, HTTP or WebSocket, finds its way and decides whom to trust.
namespace qm {

/// The address of the system's proxy for `url`; empty for a direct connection, as loopback always is.
std::string proxy_for(const Url& url);

/// Makes an OpenSSL context verify against the system's certificate store, which is read once.
void trust_system_roots(ssl_ctx_st* context);

}  // namespace qm
