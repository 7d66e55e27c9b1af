#pragma once

#include <string>
#include <string_view>

namespace qm {

/// What differs from one installation to the next: "installation.json" beside the program, or the file that
/// `QM_CONFIG` names, over these defaults. Addresses never end in "/".
struct Installation {
    /// The maker's API server: social service, relay, skins, art and the update manifest.
    std::string api_url;
    /// The maker's second server, which mirrors the update manifest.
    std::string mirror_url;
    std::string website_url;
    /// The maker's game server, and an address that it has given up: saved servers move from that one to
    /// this.
    std::string game_server;
    std::string retired_game_server;
    /// A second address of the game server, and the other server that the home page features.
    std::string game_server_fallback;
    std::string second_game_server;
    /// A public service that draws players' faces and skins.
    std::string face_service_url = "https://mc-heads.net";
    /// The project page of Tessarin, which the music settings credit.
    std::string music_app_url;
    std::string ms_client_id;
    std::string curseforge_key;
    std::string discord_app_id;
    /// How the services that the launcher calls can reach its maker; part of the user agent.
    std::string contact = "Quelmar; desktop launcher";

    static void fields(auto& self, auto&& field) {
        field("apiUrl", self.api_url);
        field("mirrorUrl", self.mirror_url);
        field("websiteUrl", self.website_url);
        field("gameServer", self.game_server);
        field("retiredGameServer", self.retired_game_server);
        field("gameServerFallback", self.game_server_fallback);
        field("secondGameServer", self.second_game_server);
        field("faceServiceUrl", self.face_service_url);
        field("musicAppUrl", self.music_app_url);
        field("msClientId", self.ms_client_id);
        field("curseforgeKey", self.curseforge_key);
        field("discordAppId", self.discord_app_id);
        field("contact", self.contact);
    }
};

/// Read once.
const Installation& installation();

/// The address of `path` on the maker's API server. Without one, refuses with a text that names the key to
/// set; background work asks `has_api_server` first and stays quiet.
std::string api_address(std::string_view path);
bool has_api_server();

// The player's setting, else the installation's value; empty when there is neither.
std::string ms_client_id();
std::string curseforge_key();
std::string discord_app_id();

}  // namespace qm
