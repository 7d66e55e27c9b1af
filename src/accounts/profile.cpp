/*
 * Talks to the game's services and reads an account's name, skin and capes from the profile reply.
 * Requests go through call_game_services, which turns a 429 into a text for the player and leaves
 * other statuses to the caller. fetch_profile builds on it and brings ids, skin variants and
 * texture addresses into one uniform form.
 */
#include "accounts/profile.h"

#include "accounts/accounts.h"
#include "base/text.h"
#include "core/language.h"

namespace qm::accounts {
namespace {

bool is_active(const Json& texture) {
    return text_at(texture, "state") == "ACTIVE";
}

}  // namespace

std::string game_services_address(std::string_view path) {
    return "https://api.minecraftservices.com" + std::string{path};
}

ServiceReply call_game_services(HttpRequest request) {
    auto reply = call_service("Minecraft", std::move(request));
    if (reply.status == 429) {
        throw ErrorChain{tr("Služby Minecraftu dostaly moc požadavků. Zkus to za chvíli.",
                            "Minecraft's services got too many requests. Try again in a moment.")};
    }
    return reply;
}

Profile fetch_profile(const std::string& game_token) {
    const auto reply =
        call_game_services(HttpRequest::get(game_services_address("/minecraft/profile")).bearer(game_token));
    // Checked first, because `required` below would report a 404 only in general terms.
    if (reply.status == 404) {
        throw ErrorChain{tr("Tenhle účet nevlastní Minecraft: Java Edition, nebo ještě nemá herní jméno.",
                            "This account doesn't own Minecraft: Java Edition, or has no player name yet.")};
    }
    Profile profile{without_dashes(reply.required("id")), reply.required("name")};
    for (const auto& skin : list_at(reply.body, "skins")) {
        // Only an active skin counts. With none, the address and variant stay empty, which stands
        // for the default skin.
        if (!is_active(skin)) continue;
        profile.skin_url = secure_texture_url(text_at(skin, "url"));
        profile.skin_variant = to_upper(text_at(skin, "variant"));
    }
    // Unlike skins, capes are kept whether active or not, with a flag to tell them apart.
    for (const auto& cape : list_at(reply.body, "capes")) {
        profile.capes.push_back({text_at(cape, "id"), text_at(cape, "alias"),
                                 secure_texture_url(text_at(cape, "url")), is_active(cape)});
    }
    return profile;
}

std::string secure_texture_url(std::string_view url) {
    return url.starts_with("http://") ? "https://" + std::string{without_prefix(url, "http://")}
                                      : std::string{url};
}

}  // namespace qm::accounts
