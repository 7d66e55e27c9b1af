#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "core/events.h"
#include "core/net/download.h"
#include "platform/system.h"

namespace qm::game {

/// A jar of native code that versions up to 1.18 need unpacked.
struct NativeJar {
    fs::path path;
    /// Beginnings of the entry names to leave out.
    std::vector<std::string> excluded;
};

/// The files that a version needs on one system, apart from its assets.
struct Libraries {
    /// Without the client jar.
    std::vector<fs::path> classpath;
    std::vector<NativeJar> natives;
    std::optional<fs::path> logging_configuration;
    /// All of the above that can be fetched, and the client jar.
    std::vector<DownloadItem> downloads;
};

/// Decides; touches no file. `version` is a merged version file.
Libraries plan_libraries(const Json& version, System system);

/// Plans for this system and downloads what is missing.
Libraries resolve_libraries(const Json& version, const ProgressTask& progress);

/// Files that are in `folder` already stay as they are.
void unpack_natives(const std::vector<NativeJar>& natives, const fs::path& folder);

/// The download that a version file describes with "url", "sha1" and "size".
DownloadItem described_download(const Json& description, fs::path target);

}  // namespace qm::game
