#pragma once

#include "core/net/download.h"

namespace qm::content {

/// A file that a content service offers.
struct RemoteFile {
    /// A stranger's input; empty when the service gave none.
    std::string name;
    std::string url;
    std::optional<std::string> sha1;
    std::optional<std::uint64_t> size;
    /// Where a checked copy of it already lies.
    std::optional<fs::path> local_copy;

    std::string name_or(std::string_view fallback) const {
        return name.empty() ? std::string{fallback} : name;
    }
    DownloadItem download_to(fs::path path) const {
        return {.url = url, .path = std::move(path), .size = size, .sha1 = sha1};
    }
};

}  // namespace qm::content
