#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "accounts/service_call.h"

// A Microsoft account's profile on the game's services.
namespace qm::accounts {

struct Cape {
    std::string id;
    std::string alias;
    std::string url;
    bool active = false;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("alias", self.alias);
        field("url", self.url);
        field("active", self.active);
    }
};

struct Profile {
    std::string id;
    std::string name;
    std::string skin_url;
    std::string skin_variant;
    std::vector<Cape> capes;
};

std::string game_services_address(std::string_view path);
ServiceReply call_game_services(HttpRequest request);

/// Throws a text for the player when the account does not own the game.
Profile fetch_profile(const std::string& game_token);

/// The services name their textures by http addresses, and serve them over https too.
std::string secure_texture_url(std::string_view url);

}  // namespace qm::accounts
