#include "core/net/url.h"

#include <curl/curl.h>

#include <memory>

#include "base/encoding.h"
#include "base/error.h"
#include "base/text.h"

namespace qm {
namespace {

std::string part_of(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, void (*)(void*)> owner{text, curl_free};
    return text;
}

std::uint16_t default_port(std::string_view scheme) {
    if (scheme == "https" || scheme == "wss") return 443;
    return scheme == "http" || scheme == "ws" ? 80 : 0;
}

}  // namespace

std::optional<Url> parse_url(const std::string& text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed{curl_url(), curl_url_cleanup};
    if (text.find('\0') != std::string::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto part = [&](CURLUPart which) { return part_of(parsed.get(), which); };
    Url url{.scheme = to_ascii_lower(part(CURLUPART_SCHEME)),
            .host = to_ascii_lower(without_suffix(without_prefix(part(CURLUPART_HOST), "["), "]")),
            .path = part(CURLUPART_PATH),
            .query = part(CURLUPART_QUERY)};
    url.port = parse_number<std::uint16_t>(part(CURLUPART_PORT)).value_or(default_port(url.scheme));
    if (const auto user = part(CURLUPART_USER); !user.empty()) {
        url.credentials = percent_decode(user + ":" + part(CURLUPART_PASSWORD));
    }
    return url;
}

std::string encode_query(const NameValues& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters)
        pairs.push_back(percent_encode(name) + "=" + percent_encode(value));
    return join(pairs, "&");
}

std::string with_query(std::string_view address, const NameValues& parameters) {
    if (parameters.empty()) return std::string{address};
    return fmt::format("{}{}{}", address, contains(address, "?") ? '&' : '?', encode_query(parameters));
}

std::string url_segment(std::string_view id) {
    if (id.empty() || id == "." || id == "..") fail("invalid id \"{}\"", id);
    return percent_encode(id);
}

}  // namespace qm
