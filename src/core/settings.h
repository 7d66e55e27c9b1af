#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "base/json.h"
#include "base/paths.h"

namespace qm {

/// The player's settings. Start from `default_settings`: two defaults depend on the machine.
struct Settings {
    std::string data_dir;
    std::uint32_t ram_mb = 0;
    std::string jvm_args;
    /// "hide", "close" or "keep": what the launcher's window does once a game has started.
    std::string on_launch = "hide";
    std::string language = "cs";
    // These two ids and the key override the installation's; see core/installation.h.
    std::string curseforge_key;
    std::string ms_client_id;
    bool discord_rpc = true;
    std::string discord_app_id;
    bool streamer_mode = false;
    bool backup_on_exit = false;
    std::uint32_t width = 1280;
    std::uint32_t height = 720;
    bool high_priority = true;
    std::string gc = "auto";
    bool obs_enabled = false;
    std::string obs_url = "ws://127.0.0.1:4455";
    std::string obs_password;
    bool obs_auto_record = false;
    std::string obs_scene;
    bool onboarded = false;
    std::string accent_color = "#e11d38";
    std::string bg_style = "void";
    std::map<std::string, std::string> quick_servers;
    bool quelmar_mod = true;
    bool log_window_on_launch = true;
    /// The pages' own preferences.
    Json ui;

    /// A missing key takes its value from `default_settings`.
    static Settings from_json(const Json& value);

    static void fields(auto& self, auto&& field) {
        field("dataDir", self.data_dir);
        field("ramMb", self.ram_mb);
        field("jvmArgs", self.jvm_args);
        field("onLaunch", self.on_launch);
        field("language", self.language);
        field("curseforgeKey", self.curseforge_key);
        field("msClientId", self.ms_client_id);
        field("discordRpc", self.discord_rpc);
        field("discordAppId", self.discord_app_id);
        field("streamerMode", self.streamer_mode);
        field("backupOnExit", self.backup_on_exit);
        field("width", self.width);
        field("height", self.height);
        field("highPriority", self.high_priority);
        field("gc", self.gc);
        field("obsEnabled", self.obs_enabled);
        field("obsUrl", self.obs_url);
        field("obsPassword", self.obs_password);
        field("obsAutoRecord", self.obs_auto_record);
        field("obsScene", self.obs_scene);
        field("onboarded", self.onboarded);
        field("accentColor", self.accent_color);
        field("bgStyle", self.bg_style);
        field("quickServers", self.quick_servers);
        field("quelmarMod", self.quelmar_mod);
        field("logWindowOnLaunch", self.log_window_on_launch);
        field("ui", self.ui);
    }
};

fs::path settings_path();
Settings default_settings();

/// The record in the text of "settings.json", with its secrets revealed. Any fault in it throws.
Settings parse_settings_file(std::string_view text);

/// A copy of the held record, which is loaded on first use.
Settings current_settings();

/// Changes the held record. The file is written first, so after a failure both are as they were.
void update_settings(const std::function<void(Settings&)>& change);

}  // namespace qm
