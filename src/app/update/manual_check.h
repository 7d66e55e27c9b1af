#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::app {

struct NewerVersion {
    std::string version;
    std::string notes;
    /// The maker's web site.
    std::string url;
    /// How this copy was installed: "appimage", "deb", "arch" or "other".
    std::string kind;

    static void fields(auto& self, auto&& field) {
        field("version", self.version);
        field("notes", self.notes);
        field("url", self.url);
        field("kind", self.kind);
    }
};

/// The leading numbers of a version: "v1.2.3-beta.4" has 1, 2 and 3.
std::vector<std::uint64_t> parse_version_parts(std::string_view version);

bool is_newer_than_this(std::string_view version);

/// Asks the maker's server for its latest version. Installs nothing.
std::optional<NewerVersion> check_update_manual();

}  // namespace qm::app
