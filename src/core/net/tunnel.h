#pragma once

#include "core/net/tcp.h"
#include "core/net/url.h"

namespace qm {

/// "host:port", with brackets around an IPv6 address.
std::string authority_of(const Url& url);

/// A connection to the host and port of `url`, tunnelled through the system's proxy where one applies.
TcpStream connect_by_route(const Url& url, Deadline deadline);

}  // namespace qm
