#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/paths.h"

// Where skin pictures come from.
namespace qm::accounts {

/// A checked picture and the model that wears it.
struct Skin {
    std::string png;
    bool slim = false;

    /// As commands and the skin library spell it.
    std::string variant() const { return slim ? "slim" : "classic"; }
};

/// Throws a text for the player unless the bytes are a whole PNG of 64×64 or 64×32. Any variant but "slim" is
/// the classic one.
Skin make_skin(std::string png, std::string_view variant);
Skin read_skin_file(const fs::path& file, std::string_view variant);
/// The skin that a player of the game wears now.
Skin fetch_player_skin(const std::string& player_name);

/// Keeps an offline account's skin in the data directory and answers its public address.
std::string keep_local_skin(const Skin& skin);
/// The file behind an address that `keep_local_skin` gave, if it is there.
std::optional<fs::path> local_skin_file(std::string_view url);

/// The bytes of a picture: from the disk for a local skin, otherwise from the web.
std::string load_picture(const std::string& url);

}  // namespace qm::accounts
