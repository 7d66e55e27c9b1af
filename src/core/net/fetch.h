#pragma once

#include "base/error.h"
#include "core/net/http.h"

namespace qm {

/// A GET answered with a status outside 200 to 299.
class BadStatus : public ErrorChain {
public:
    BadStatus(std::string message, int status) : ErrorChain{std::move(message)}, status{status} {}

    int status;
};

/// The body of a GET. A status outside 200 to 299 throws `BadStatus`.
std::string fetch_bytes(const std::string& url);
Json fetch_json(const std::string& url);

/// Answers the cache file while it is younger than `max_age`, and whatever its age when the fetch fails.
Json fetch_cached(const std::string& url, const fs::path& cache_file, std::chrono::seconds max_age);

}  // namespace qm
