#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/json.h"

// The name and the pictures of the game update that each release belongs to, for the home page.
namespace qm::game {

struct VersionArtEntry {
    /// Empty when the release's patch note names no update.
    std::string name;
    std::string image;
    std::optional<std::string> wide;
    std::optional<std::string> hd;

    static void fields(auto& self, auto&& field) {
        field("name", self.name);
        field("image", self.image);
        field("wide", self.wide);
        field("hd", self.hd);
    }
};
using VersionArt = std::map<std::string, VersionArtEntry>;

/// By game version. Only the first call that succeeds asks the services.
VersionArt version_art();

/// `art_base` is where the maker's own pictures lie; empty for an installation without a server.
VersionArt match_version_art(const Json& patch_notes, const Json& news, const Json& art_index,
                             const std::string& art_base);

}  // namespace qm::game
