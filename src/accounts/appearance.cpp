/*
 * Changes and reads an account's skin and cape. For a Microsoft account a skin change goes to the
 * game's services first, then the profile is fetched again and its active skin recorded in the
 * account store. An offline account's skin goes straight into the store. A refused request throws
 * before anything is recorded.
 */
#include "accounts/appearance.h"

#include "accounts/session.h"
#include "base/text.h"
#include "core/language.h"

namespace qm::accounts {
namespace {

std::string profile_address(std::string_view path) {
    return game_services_address("/minecraft/profile" + std::string{path});
}

/// Answers the token that it used.
std::string change_profile(const std::string& id, HttpRequest request) {
    // May renew the sign-in first. Handing the token on lets change_profile_skin fetch the profile
    // without a second check.
    auto token = fresh_account(id).access_token;
    call_game_services(request.bearer(token)).checked();
    return token;
}

Account record_skin(const std::string& id, const std::string& url, const std::string& variant) {
    return update_account(id, [&](Account& account) {
        account.skin_url = url;
        account.skin_variant = variant;
    });
}

Account change_profile_skin(const std::string& id, HttpRequest request) {
    const auto profile = fetch_profile(change_profile(id, std::move(request)));
    return record_skin(id, profile.skin_url, profile.skin_variant);
}

}  // namespace

Account wear_skin(const std::string& id, const Skin& skin) {
    // The variant is stored in capitals, as fetch_profile has it and Account::is_slim compares it.
    if (!account_with_id(id).is_microsoft())
        return record_skin(id, keep_local_skin(skin), to_upper(skin.variant()));
    return change_profile_skin(
        id, HttpRequest::post(profile_address("/skins"))
                .multipart({{"variant", skin.variant()}, {"file", skin.png, "skin.png", "image/png"}}));
}

Account reset_skin(const std::string& id) {
    if (!account_with_id(id).is_microsoft()) return record_skin(id, "", "");
    return change_profile_skin(id, HttpRequest::remove(profile_address("/skins/active")));
}

Skin current_skin(const std::string& id) {
    const auto account = account_with_id(id);
    if (account.skin_url.empty()) {
        throw ErrorChain{tr("Tenhle účet má výchozí skin", "This account uses the default skin")};
    }
    return make_skin(load_picture(account.skin_url), account.skin_variant);
}

std::vector<Cape> get_capes(const std::string& id) {
    // An offline account comes back without a renewal, so no request is made for it.
    const auto account = fresh_account(id);
    return account.is_microsoft() ? fetch_profile(account.access_token).capes : std::vector<Cape>{};
}

void set_cape(const std::string& id, const std::optional<std::string>& cape_id) {
    if (!account_with_id(id).is_microsoft()) {
        throw ErrorChain{
            tr("Minecraft cape mají jen Microsoft účty — offline účty si vyberou Quelmar cape v profilu v "
               "přátelích",
               "Only Microsoft accounts have Minecraft capes — offline accounts pick a Quelmar cape in their "
               "friends profile")};
    }
    // A PUT with the cape's id wears it, and a DELETE on the same address takes the active one
    // off. The account store holds no cape, so nothing is recorded.
    const auto address = profile_address("/capes/active");
    change_profile(
        id, cape_id ? HttpRequest::put(address).json({{"capeId", *cape_id}}) : HttpRequest::remove(address));
}

}  // namespace qm::accounts
