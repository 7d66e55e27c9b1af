/*
 * Keeps the player's accounts in one JSON file and turns a player name into an offline account.
 * Functions that hand out tokens decrypt them in a copy, while changes go through update_store,
 * which encrypts plain tokens before the store is saved. Inside such a change the tokens are still
 * in their stored form, and update_account translates for callers that need them plain. The active
 * account is just a stored id.
 */
#include "accounts/accounts.h"

#include <algorithm>

#include "base/digest.h"
#include "base/encoding.h"
#include "base/text.h"
#include "core/data_dir.h"
#include "core/json_files.h"
#include "core/language.h"
#include "core/secrets.h"

namespace qm::accounts {
namespace {

// Member pointers let the loops below treat both tokens alike. A further secret field added here
// is encrypted, decrypted and compared with them.
constexpr std::string Account::*tokens[] = {&Account::access_token, &Account::refresh_token};

Store<AccountStore> account_file() {
    return Store<AccountStore>{data_dir() / "accounts.json", Readers::OnlyUser};
}

// Works on its own copy, so the stored entry keeps its encrypted tokens.
Account revealed(Account account) {
    for (const auto token : tokens) account.*token = reveal_secret(account.*token);
    account.uuid = without_dashes(account.uuid);
    return account;
}

/// `change` sees the tokens as the file has them. One that cannot be decrypted today, say with the keyring
/// locked, is therefore written back whole.
void update_store(const std::function<void(AccountStore&)>& change) {
    account_file().update([&](AccountStore& store) {
        change(store);
        for (auto& account : store.accounts) {
            for (const auto token : tokens) {
                // The check keeps a token from being encrypted twice. A plain one left in the file
                // is encrypted at the next change to any account.
                if (!is_protected_secret(account.*token)) account.*token = protect_secret(account.*token);
            }
        }
    });
}

Account& find_in(AccountStore& store, const std::string& id) {
    const auto found = std::ranges::find(store.accounts, id, &Account::id);
    if (found == store.accounts.end()) throw ErrorChain{tr("Účet neexistuje", "That account doesn't exist")};
    return *found;
}

void remove_from(AccountStore& store, const std::string& id) {
    std::erase_if(store.accounts, [&](const Account& account) { return account.id == id; });
}

}  // namespace

AccountStore load_accounts() {
    auto store = account_file().load();
    for (auto& account : store.accounts) account = revealed(account);
    return store;
}

AccountInfo info_of(const Account& account, bool active) {
    return {
        account.id,           account.kind, account.username, without_dashes(account.uuid), account.skin_url,
        account.skin_variant, active};
}

// Decrypts nothing, so info_of gets the entries as the file has them and strips the uuid's dashes
// itself. Without an active id, the comparison is false for every account.
std::vector<AccountInfo> list_accounts() {
    const auto store = account_file().load();
    std::vector<AccountInfo> infos;
    for (const auto& account : store.accounts) infos.push_back(info_of(account, account.id == store.active));
    return infos;
}

Account active_account() {
    const auto store = account_file().load();
    // An absent active id equals no string, so having no choice and having one whose account is
    // gone both end in the error below.
    const auto found = std::ranges::find(store.accounts, store.active, &Account::id);
    if (found == store.accounts.end()) {
        throw ErrorChain{tr("Nejdřív přidej účet (vpravo nahoře)", "Add an account first (top right)")};
    }
    return revealed(*found);
}

Account account_with_id(const std::string& id) {
    auto store = account_file().load();
    return revealed(find_in(store, id));
}

void store_account(const Account& account) {
    update_store([&](AccountStore& store) {
        remove_from(store, account.id);
        store.accounts.push_back(account);
        store.active = account.id;
    });
}

// `change` gets plain tokens, while the store has to keep encrypted ones. A token that comes back
// unchanged is put back in its stored form, so one that could not be decrypted and showed up empty
// survives a change to, say, the skin. A token that did change goes in plain, and update_store
// encrypts it.
Account update_account(const std::string& id, const std::function<void(Account&)>& change) {
    Account changed;
    update_store([&](AccountStore& store) {
        auto& stored = find_in(store, id);
        const auto before = revealed(stored);
        changed = before;
        change(changed);

        auto next = changed;
        for (const auto token : tokens) {
            if (changed.*token == before.*token) next.*token = stored.*token;
        }
        stored = std::move(next);
    });
    return changed;
}

void set_active_account(const std::string& id) {
    update_store([&](AccountStore& store) { store.active = find_in(store, id).id; });
}

void delete_account(const std::string& id) {
    update_store([&](AccountStore& store) {
        remove_from(store, id);
        if (store.active != id) return;
        store.active = store.accounts.empty() ? std::nullopt : std::optional{store.accounts.front().id};
    });
}

namespace {

/// 3 to 16 ASCII letters, digits and underscores.
bool is_player_name(std::string_view name) {
    return name.size() >= 3 && name.size() <= 16 &&
           std::ranges::all_of(name, [](char c) { return is_ascii_alnum(c) || c == '_'; });
}

/// The uuid that a server in offline mode gives this name.
std::string offline_uuid(std::string_view name) {
    auto bytes = raw_digest(Hash::Md5, "OfflinePlayer:" + std::string{name});
    // Sets the version digit to 3 and, in the next line, the variant bits to binary 10, as
    // name-based MD5 uuids have them: 0xAB becomes 0x3B here, and 0xFF becomes 0xBF there.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x30);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return to_hex(bytes);
}

}  // namespace

std::string without_dashes(std::string_view uuid) {
    return replace_all(uuid, "-", "");
}

Account create_offline_account(const std::string& name) {
    const std::string username{trim(name)};
    if (!is_player_name(username)) {
        throw ErrorChain{tr("Jméno musí mít 3–16 znaků (písmena, čísla, _)",
                            "The name must be 3–16 characters (letters, numbers, _)")};
    }
    // The same name gives the same id, so store_account replaces the earlier entry instead of
    // adding a second one.
    const auto uuid = offline_uuid(username);
    Account account{.id = "offline-" + uuid, .kind = "offline", .username = username, .uuid = uuid};
    // Adding a name again must not cost that player their skin.
    for (const auto& known : list_accounts()) {
        if (known.id != account.id) continue;
        account.skin_url = known.skin_url;
        account.skin_variant = known.skin_variant;
    }
    store_account(account);
    return account;
}

}  // namespace qm::accounts
