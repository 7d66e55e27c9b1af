/*
 * Hands out accounts with a usable game token, renewing the sign-in when needed. Both public
 * functions look up an account and pass it to refreshed_if_needed, which lets one caller at a time
 * renew a given account through Microsoft and the game login. They differ in failure:
 * fresh_account asks the player to sign in again, while account_for_play goes on with the stored
 * account if a service cannot be reached.
 */
#include "accounts/session.h"

#include <map>

#include "accounts/game_login.h"
#include "accounts/microsoft.h"
#include "accounts/service_call.h"
#include "base/guarded.h"
#include "core/language.h"
#include "core/logger.h"

namespace qm::accounts {
namespace {

constexpr Logger logger{"auth"};

bool needs_refresh(const Account& account) {
    // An empty token also covers one that could not be decrypted.
    return account.is_microsoft() && (account.access_token.empty() || account.expires_at <= unix_seconds() ||
                                      lacks_java_profile(account.access_token));
}

std::mutex& refresh_lock(const std::string& id) {
    // Entries stay in the map and std::map does not move them, so the returned mutex outlives the
    // guard on the map. Renewals of different accounts do not wait for one another.
    static Guarded<std::map<std::string, std::mutex>> locks;
    return (*locks.lock())[id];
}

Account refresh(const Account& stale) {
    if (stale.refresh_token.empty()) throw ErrorChain{tr("uložené přihlášení chybí", "no sign-in is stored")};
    const auto active_before = load_accounts().active;
    const auto tokens = refresh_microsoft_tokens(stale.refresh_token);
    // The old refresh token is spent now, so the new one is kept whatever the next steps bring.
    update_account(stale.id, [&](Account& account) { account.refresh_token = tokens.refresh_token; });

    auto renewed = log_in_to_game(tokens);
    // The store finds the entry by this id, so it stays the same even if the profile's differs.
    renewed.id = stale.id;
    update_account(stale.id, [&](Account& account) { account = renewed; });
    // A player who switched accounts while this was under way keeps their choice.
    if (active_before != stale.id && load_accounts().active == active_before) set_active_account(stale.id);
    logger.info("refreshed the sign-in of {}", renewed.username);
    return renewed;
}

Account refreshed_if_needed(const Account& account) {
    if (!needs_refresh(account)) return account;
    const std::lock_guard one_at_a_time{refresh_lock(account.id)};
    // Read again under the lock: a caller that had to wait finds the token changed and uses it,
    // where its own copy may hold a refresh token that is already spent.
    const auto current = account_with_id(account.id);
    const bool another_caller_refreshed = current.access_token != account.access_token;
    return another_caller_refreshed ? current : refresh(current);
}

ErrorChain sign_in_again(const Account& account, const std::exception& cause) {
    return {tr("Přihlášení vypršelo — přihlas se znovu k účtu {}",
               "Your sign-in expired — sign in to {} again", account.username),
            cause};
}

}  // namespace

Account fresh_account(const std::optional<std::string>& id) {
    const auto account = id ? account_with_id(*id) : active_account();
    try {
        return refreshed_if_needed(account);
    } catch (const ErrorChain& cause) {
        throw sign_in_again(account, cause);
    }
}

Account account_for_play() {
    const auto account = active_account();
    try {
        return refreshed_if_needed(account);
    } catch (const Unreachable& cause) {
        // `Unreachable` derives from ErrorChain, so its handler has to come first.
        logger.warn("playing as {} without a fresh sign-in: {}", account.username, cause.what());
        return account;
    } catch (const ErrorChain& cause) {
        throw sign_in_again(account, cause);
    }
}

}  // namespace qm::accounts
