/*
 * Fetches a URL with a blocking GET and returns its body as bytes or as JSON, optionally through a
 * cache file. The fetches share one helper that logs the outcome and turns an unsuccessful status
 * into an exception. The cached path tries a fresh file, then the network, then the file again at
 * whatever age.
 */
#include "core/net/fetch.h"

#include "base/files.h"
#include "core/json_files.h"
#include "core/logger.h"

namespace qm {
namespace {

constexpr Logger logger{"net"};

HttpReply get_successfully(const std::string& url) {
    HttpReply reply;
    try {
        reply = with_context("GET " + url, [&] { return http_client().send(HttpRequest::get(url)); });
    } catch (const ErrorChain& error) {
        logger.warn("{}", error.what());
        throw;
    }
    const auto outcome = fmt::format("GET {} -> {}", url, status_text(reply.status));
    logger.debug("{}", outcome);
    if (!reply.ok()) throw BadStatus{outcome, reply.status};
    return reply;
}

// A modification time in the future counts as stale, so a clock that was set back cannot keep a
// cache file fresh indefinitely.
bool is_fresh(const fs::path& file, std::chrono::seconds max_age) {
    const auto modified = modified_time(file);
    const auto now = WallClock::now();
    return modified && *modified <= now &&
           std::chrono::floor<std::chrono::seconds>(now - *modified) < max_age;
}

std::optional<Json> read_cache(const fs::path& file) {
    return try_parse_json(try_read_file(file).value_or(""));
}

}  // namespace

std::string fetch_bytes(const std::string& url) {
    return get_successfully(url).body;
}

Json fetch_json(const std::string& url) {
    return get_successfully(url).json();
}

Json fetch_cached(const std::string& url, const fs::path& cache_file, std::chrono::seconds max_age) {
    if (is_fresh(cache_file, max_age)) {
        if (auto cached = read_cache(cache_file)) return std::move(*cached);
    }
    Json fetched;
    try {
        // `BadStatus` is an `ErrorChain`, so a reply of 500 falls back to the old cache just as a
        // lost connection does.
        fetched = fetch_json(url);
    } catch (const ErrorChain&) {
        if (auto stale = read_cache(cache_file)) return std::move(*stale);
        throw;
    }
    // Reached only with a parsed reply, so an error page that is not JSON cannot replace a usable
    // cache.
    write_json(cache_file, fetched, Flush::No);
    return fetched;
}

}  // namespace qm
