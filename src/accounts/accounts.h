#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The account store, "accounts.json". Tokens are plain in memory and protected in the file.
namespace qm::accounts {

struct Account {
    std::string id;
    /// "msa" or "offline".
    std::string kind;
    std::string username;
    /// 32 hexadecimal digits.
    std::string uuid;
    std::string access_token;
    std::string refresh_token;
    /// In Unix seconds, a little before the game token really ends.
    std::int64_t expires_at = 0;
    std::string xuid;
    /// Empty for the default skin.
    std::string skin_url;
    /// "CLASSIC" or "SLIM".
    std::string skin_variant;

    bool is_microsoft() const { return kind == "msa"; }
    bool is_slim() const { return skin_variant == "SLIM"; }

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("kind", self.kind);
        field("username", self.username);
        field("uuid", self.uuid);
        field("accessToken", self.access_token);
        field("refreshToken", self.refresh_token);
        field("expiresAt", self.expires_at);
        field("xuid", self.xuid);
        field("skinUrl", self.skin_url);
        field("skinVariant", self.skin_variant);
    }
};

struct AccountStore {
    std::optional<std::string> active;
    std::vector<Account> accounts;

    static void fields(auto& self, auto&& field) {
        field("active", self.active);
        field("accounts", self.accounts);
    }
};

/// An account as the pages see it: without its tokens.
struct AccountInfo {
    std::string id;
    std::string kind;
    std::string username;
    std::string uuid;
    std::string skin_url;
    std::string skin_variant;
    bool active = false;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("kind", self.kind);
        field("username", self.username);
        field("uuid", self.uuid);
        field("skinUrl", self.skin_url);
        field("skinVariant", self.skin_variant);
        field("active", self.active);
    }
};

/// A missing or unreadable file is an empty store. A token that cannot be decrypted is empty.
AccountStore load_accounts();
std::vector<AccountInfo> list_accounts();
AccountInfo info_of(const Account& account, bool active);

// Both throw a text for the player when there is no such account. For a usable token, see session.h.
Account active_account();
Account account_with_id(const std::string& id);

/// Replaces the account with the same id, puts it last and makes it the active one.
void store_account(const Account& account);
/// Changes one account under the store's lock and answers the result.
Account update_account(const std::string& id, const std::function<void(Account&)>& change);
void set_active_account(const std::string& id);
/// When it was the active one, the first remaining account takes over.
void delete_account(const std::string& id);

std::string without_dashes(std::string_view uuid);
Account create_offline_account(const std::string& name);

}  // namespace qm::accounts
