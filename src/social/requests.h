#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/net/http.h"

// The social service's REST interface. A path begins with "/" and may carry a query.
namespace qm::social {

std::string social_address(std::string_view path);

/// The body of a successful reply, null when it is not JSON. Any other reply throws the server's reason.
Json read_social_reply(const HttpReply& reply);

/// A request in the name of the signed-in player. A 401 signs the player out.
Json social_request(std::string method, std::string_view path,
                    const std::optional<Json>& body = std::nullopt);

inline Json social_get(const std::string& path) {
    return social_request("GET", path);
}
inline Json social_post(const std::string& path, const Json& body) {
    return social_request("POST", path, std::optional<Json>{std::in_place, body});
}

/// Streams a file of at most 300 MB to the server, whose reply names its `url`.
Json upload_social_file(const fs::path& file);

}  // namespace qm::social
