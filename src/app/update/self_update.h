#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The update manifest names one package for each system:
//
//     {"version": "1.0.0", "notes": "…", "platforms": {"windows-x86_64": {"url": "…", "signature": "…"}}}
namespace qm::app {

struct Update {
    std::string version;
    std::string notes;
    /// Of this system's package; empty when the manifest has none. The pages see neither.
    std::string url;
    std::string signature;

    static void fields(auto& self, auto&& field) {
        field("version", self.version);
        field("notes", self.notes);
    }
};

using UpdateProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

/// The manifest on the maker's API server, then its mirror, as far as the installation names them.
std::vector<std::string> update_endpoints();

/// The first usable answer decides; nothing when it is no newer than this program. Throws when none is
/// usable.
std::optional<Update> find_update(const std::vector<std::string>& endpoints);

/// Downloads the installer, checks its signature and only then runs it, without questions, to its end. The
/// new version is there at the next start.
void install_update(const Update& update, std::string_view public_key, const UpdateProgress& report);

}  // namespace qm::app
