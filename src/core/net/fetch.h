#pragma once

#include "core/net/http.h"

namespace qm {

/// The body of a GET. A status outside 200 to 299 is an error.
std::string fetch_bytes(const std::string& url);
Json fetch_json(const std::string& url);

/// Answers the cache file while it is younger than `max_age`, and whatever its age when the fetch fails.
Json fetch_cached(const std::string& url, const fs::path& cache_file, std::chrono::seconds max_age);

}  // namespace qm
