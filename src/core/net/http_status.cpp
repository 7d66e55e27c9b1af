/*
 * Formats a status code with its standard reason phrase; a code that Beast does not know, such as
 * 299, becomes "299 <unknown status code>".
 */
#include <fmt/core.h>

#include <boost/beast/http/status.hpp>

#include "core/net/http.h"

namespace qm {

std::string status_text(int status) {
    namespace http = boost::beast::http;
    const auto known = http::int_to_status(static_cast<unsigned>(status));
    if (known == http::status::unknown) return fmt::format("{} <unknown status code>", status);
    return fmt::format("{} {}", status, std::string{http::obsolete_reason(known)});
}

}  // namespace qm
