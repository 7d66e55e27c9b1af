#include "accounts/accounts.h"

#include "accounts/appearance.h"
#include "accounts/sign_in.h"
#include "accounts/skinlib.h"
#include "app/commands/areas.h"
#include "social/sign_in.h"
#include "social/skins.h"

namespace qm::app {
namespace {

using namespace accounts;

/// The social identity is that of the active account, so it follows when `change` makes another one active.
void change_accounts(const std::function<void()>& change) {
    const auto before = load_accounts().active;
    change();
    if (load_accounts().active != before) social::spawn_social_relogin();
}

void add_offline_account(const std::string& name) {
    change_accounts([&] { create_offline_account(name); });
}

void switch_account(const std::string& id) {
    change_accounts([&] { set_active_account(id); });
}

void remove_account(const std::string& id) {
    change_accounts([&] { delete_account(id); });
}

AccountInfo finish_microsoft_sign_in(const std::string& device_code, std::uint64_t interval_seconds) {
    auto account = ms_login_poll(device_code, interval_seconds);
    social::spawn_social_relogin();
    return account;
}

void change_skin(const std::string& id, const Skin& skin) {
    social::sync_social_skin(wear_skin(id, skin));
}

void restore_default_skin(const std::string& id) {
    social::sync_social_skin(reset_skin(id));
}

void upload_skin(const std::string& id, const fs::path& file, const std::string& variant) {
    change_skin(id, read_skin_file(file, variant));
}

void skin_from_player(const std::string& id, const std::string& player) {
    change_skin(id, fetch_player_skin(player));
}

void skinlib_apply(const std::string& account_id, const std::string& skin_id) {
    change_skin(account_id, library_skin(skin_id));
}

}  // namespace

void add_account_commands(CommandTable& table) {
    table.serial("list_accounts", {}, list_accounts);
    table.serial("add_offline_account", {"name"}, add_offline_account);
    table.serial("set_active_account", {"id"}, switch_account);
    table.serial("remove_account", {"id"}, remove_account);

    table.task("ms_login_start", {}, ms_login_start);
    table.task("ms_login_poll", {"deviceCode", "interval"}, finish_microsoft_sign_in);
    table.serial("ms_login_cancel", {}, ms_login_cancel);

    table.task("upload_skin", {"id", "path", "variant"}, upload_skin);
    table.task("skin_from_player", {"id", "name"}, skin_from_player);
    table.task("reset_skin", {"id"}, restore_default_skin);
    table.task("get_capes", {"id"}, get_capes);
    table.task("set_cape", {"id", "cape"}, set_cape);

    table.serial("skinlib_list", {}, skinlib_list);
    table.serial("skinlib_add_file", {"path", "name", "variant"}, skinlib_add_file);
    table.task("skinlib_add_player", {"player", "name"}, skinlib_add_player);
    table.task("skinlib_add_current", {"account", "name"}, skinlib_add_current);
    table.task("skinlib_apply", {"account", "id"}, skinlib_apply);
    table.serial("skinlib_rename", {"id", "name"}, skinlib_rename);
    table.serial("skinlib_remove", {"id"}, skinlib_remove);
}

}  // namespace qm::app
