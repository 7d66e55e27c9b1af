#include "core/net/tunnel.h"

#include <array>

#include "base/encoding.h"
#include "base/text.h"
#include "core/net/http.h"
#include "core/net/route.h"

namespace qm {
namespace {

constexpr std::size_t longest_head = 16 * 1024;

/// Nothing can follow the head: behind a tunnel, the client speaks first.
int read_status(const TcpStream& proxy, Deadline deadline) {
    std::string head;
    while (!contains(head, "\r\n\r\n")) {
        std::array<char, 1024> piece;
        const auto length = proxy.read_some(piece, deadline);
        if (length == 0 || head.size() > longest_head) fail("the proxy gave no answer");
        head.append(piece.data(), length);
    }
    const auto words = split_words(head);
    return words.size() > 1 ? parse_number<int>(words[1]).value_or(0) : 0;
}

}  // namespace

std::string authority_of(const Url& url) {
    return fmt::format("{}:{}", contains(url.host, ":") ? "[" + url.host + "]" : url.host, url.port);
}

TcpStream connect_by_route(const Url& url, Deadline deadline) {
    const auto address = proxy_for(url);
    if (address.empty()) return TcpStream::connect(url.host, url.port, deadline);

    const auto proxy = parse_url(contains(address, "://") ? address : "http://" + address);
    if (!proxy || proxy->scheme != "http") fail("the system's proxy is not an HTTP proxy");
    auto request = fmt::format("CONNECT {0} HTTP/1.1\r\nHost: {0}\r\n", authority_of(url));
    if (!proxy->credentials.empty()) {
        request += "Proxy-Authorization: Basic " + to_base64(proxy->credentials) + "\r\n";
    }

    auto stream = TcpStream::connect(proxy->host, proxy->port, deadline);
    stream.write(request + "\r\n", deadline);
    const auto status = read_status(stream, deadline);
    if (!is_success(status)) fail("the proxy answered {}", status_text(status));
    return stream;
}

}  // namespace qm
