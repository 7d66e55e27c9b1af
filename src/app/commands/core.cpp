#include <deque>
#include <set>

#include "accounts/skin_image.h"
#include "app/commands/areas.h"
#include "base/encoding.h"
#include "base/text.h"
#include "core/data_dir.h"
#include "core/data_move.h"
#include "core/downloads.h"
#include "core/events.h"
#include "core/hardware.h"
#include "core/installation.h"
#include "core/language.h"
#include "core/logger.h"
#include "core/product.h"
#include "game/running_games.h"
#include "instances/servers/address.h"
#include "instances/store.h"
#include "social/sign_in.h"

namespace qm::app {
namespace {

struct SystemInfo {
    std::uint64_t total_ram_mb;
    std::uint32_t recommended_ram_mb;
    std::string_view version;
    bool has_cf_key;

    static void fields(auto& self, auto&& field) {
        field("totalRamMb", self.total_ram_mb);
        field("recommendedRamMb", self.recommended_ram_mb);
        field("version", self.version);
        field("hasCfKey", self.has_cf_key);
    }
};

SystemInfo system_info() {
    const auto total = total_ram_mb();
    return {total, recommended_ram_mb(total), product_version, !curseforge_key().empty()};
}

/// The addresses of the servers that the player added to the quick join, which the pages keep in `ui`.
std::set<std::string> quick_join_addresses(const Json& ui) {
    std::set<std::string> addresses;
    for (const auto& server : list_at(ui, "quickCustom")) {
        if (auto address = text_at(server, "address"); !is_blank(address))
            addresses.insert(std::move(address));
    }
    return addresses;
}

/// A quick-join server is joined as a saved one is, so its address must pass the same reader. One that the
/// file already holds is kept as it is: refused, it would take every later save of the page with it.
void check_new_quick_servers(const Settings& settings, const Settings& before) {
    const auto known = quick_join_addresses(before.ui);
    for (const auto& address : quick_join_addresses(settings.ui)) {
        if (!known.contains(address)) instances::parse_server_address(address);
    }
}

void save_page_settings(const Settings& settings) {
    const auto before = current_settings();
    check_new_quick_servers(settings, before);
    save_settings_from_page(settings);
    const auto after = current_settings();
    // Another data folder has accounts of its own, and the social identity is that of the active one.
    if (after.data_dir != before.data_dir) social::spawn_social_relogin();
    // The page that saved it draws itself anew; the log window learns of it from this.
    if (after.language != before.language) emit_json_event("language-changed", after.language);
}

void log_frontend(const std::string& level, const std::string& message) {
    write_log_line(to_upper(level), "ui", message);
}

std::string fetch_image(const std::string& url) {
    // Browsers go by the bytes, so the one media type serves every kind of picture.
    return "data:image/png;base64," + to_base64(accounts::load_picture(url));
}

/// As the list shows it, or by its id once its record can't be read.
std::string shown_name(const std::string& instance) {
    try {
        return instances::load_instance(instance).name;
    } catch (const std::exception&) {
        return instance;
    }
}

void move_unused_data_dir(const std::string& destination) {
    game::refuse_if_any_in_use(shown_name);
    // Nor may one start meanwhile: it would save its world into the folder that is being emptied.
    std::deque<game::DataMoveClaim> claims;
    for (const auto& instance : instances::load_all_instances()) {
        claims.emplace_back(instance.id, instance.name);
    }
    move_data_dir(destination, shown_name);
}

auto download_setter(DownloadStatus status) {
    return [status](std::uint64_t id) { set_download_state(id, status); };
}

}  // namespace

void add_core_commands(CommandTable& table) {
    table.serial("get_settings", {}, current_settings);
    table.serial("save_settings", {"settings"}, save_page_settings);
    table.serial("system_info", {}, system_info);
    table.serial("free_space", {"path"}, free_space_of);
    table.serial("log_frontend", {"level", "message"}, log_frontend);
    table.serial("log_path", {}, log_file_path);

    table.serial("download_list", {}, download_snapshot);
    table.serial("download_pause", {"id"}, download_setter(DownloadStatus::Paused));
    table.serial("download_resume", {"id"}, download_setter(DownloadStatus::Running));
    table.serial("download_cancel", {"id"}, download_setter(DownloadStatus::Canceled));
    table.serial("download_clear", {}, clear_downloads);

    table.task("hardware_info", {}, hardware_info);
    table.task("fetch_image", {"url"}, fetch_image);
    table.task("move_data_dir", {"dest"}, move_unused_data_dir);
}

}  // namespace qm::app
