#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Tessarin, a separate music player, as it shows on this machine's disk.
namespace qm::integrations {

/// What Tessarin announces while its API is on.
struct TessarinDiscovery {
    std::string path;
    /// The process that serves the pipe; 0 when none is named.
    std::uint64_t pid = 0;
};

std::optional<TessarinDiscovery> read_tessarin_discovery();

/// Whether a pipe is announced, and the process that announced it still lives.
bool is_tessarin_available();

void open_music_app();

}  // namespace qm::integrations
