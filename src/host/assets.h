#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qm::host {

struct EmbeddedAsset {
    /// Begins with "/".
    std::string_view path;
    /// One brotli stream.
    std::string_view data;
};

/// The files of the pages. The build generates this table, and links it only into programs with a host.
std::span<const EmbeddedAsset> embedded_assets();
/// The sources of the table's scripts as a content security policy names them: "'sha256-", the base64 of the
/// script's SHA-256 digest and "'", in ascending order. The pages are served without a policy.
std::span<const std::string_view> script_hashes();

struct ServedAsset {
    std::string_view content_type;
    std::string body;
};

/// Answers the path of a request, which may carry a query. One that names no file gets the launcher page.
ServedAsset serve_asset(std::span<const EmbeddedAsset> assets, std::string_view request_path);

}  // namespace qm::host
