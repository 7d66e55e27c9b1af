#include "social/sign_in.h"

#include <algorithm>

#include "accounts/session.h"
#include "base/error.h"
#include "base/tasks.h"
#include "base/text.h"
#include "core/installation.h"
#include "core/language.h"
#include "core/net/fetch.h"
#include "social/event_socket.h"
#include "social/log.h"
#include "social/requests.h"
#include "social/skins.h"
#include "social/stored_tokens.h"

namespace qm::social {
namespace {

using accounts::Account;

constexpr auto session_join_url = "https://sessionserver.mojang.com/session/minecraft/join";
constexpr auto needs_password = "QUELMAR_NEEDS_PASSWORD";

Json post_unauthorized(std::string_view path, const Json& body) {
    return read_social_reply(http_client().send(HttpRequest::post(social_address(path)).json(body)));
}

void confirm_with_mojang(const Account& account, const std::string& server_id) {
    const auto request = HttpRequest::post(session_join_url)
                             .json({{"accessToken", account.access_token},
                                    {"selectedProfile", accounts::without_dashes(account.uuid)},
                                    {"serverId", server_id}});
    const auto reply = with_context("Mojang join", [&] { return http_client().send(request); });
    if (reply.ok()) return;
    throw ErrorChain{tr("Mojang nepotvrdil účet ({})", "Mojang didn't confirm the account ({})",
                        status_text(reply.status))};
}

Json ask_with_microsoft_account(const Account& account) {
    const auto server_id = as_text(json_at(fetch_json(social_address("/challenge")), "serverId"));
    if (!server_id) fail("bad challenge");
    confirm_with_mojang(account, *server_id);
    return post_unauthorized("/login", {{"name", account.username}, {"serverId", *server_id}});
}

Json ask_with_stored_token(const Account& account) {
    const auto token = stored_social_token(account.id);
    if (!token) throw ErrorChain{needs_password};
    const auto forget_token = [&] {
        // A password sign-in may have stored a good token while the server was answering.
        if (stored_social_token(account.id) == token) save_social_session(account.id, std::nullopt);
        throw ErrorChain{needs_password};
    };

    // Only a refusal of the token, or a token of somebody else, costs it: after a server's hiccup the
    // player must not need the password again.
    const auto reply = http_client().send(HttpRequest::get(social_address("/me")).bearer(*token));
    if (reply.status == 401) forget_token();
    const Json me = read_social_reply(reply);
    if (!equals_ignoring_case(text_at(me, "name"), account.username)) forget_token();
    return {{"token", *token}, {"uuid", json_at(me, "uuid")}, {"name", json_at(me, "name")}};
}

void social_sign_in(const Account& account, const Json& reply, const StopToken& ticket) {
    const auto session = begin_session(reply, ticket, [&](const SocialSession& begun) {
        if (!account.is_microsoft()) save_social_session(account.id, begun.token);
    });
    spawn([session] { run_social_socket(session); });
    spawn([account] { sync_social_skin(account); });
}

void log_in_quietly(void (*report)(const std::string& error)) {
    try {
        if (has_api_server()) social_login_with_account();
    } catch (const std::exception& error) {
        report(error_text(error));
    }
}

}  // namespace

Json social_login_with_account() {
    const auto ticket = sign_in_ticket();
    const auto account = accounts::fresh_account();
    Json reply =
        account.is_microsoft() ? ask_with_microsoft_account(account) : ask_with_stored_token(account);
    social_sign_in(account, reply, ticket);
    return reply;
}

Json social_login_password(const std::string& password, bool register_name) {
    const auto ticket = sign_in_ticket();
    const auto account = accounts::fresh_account();
    if (account.is_microsoft()) {
        throw ErrorChain{tr("Microsoft účet se přihlašuje sám, heslo nepotřebuje",
                            "Microsoft accounts sign in by themselves, no password needed")};
    }
    Json reply = post_unauthorized(register_name ? "/register" : "/login/password",
                                   {{"name", account.username}, {"password", password}});
    social_sign_in(account, reply, ticket);
    return reply;
}

void social_logout() {
    // First, so that a sign-in that is just finishing cannot store its token again.
    drop_pending_sign_ins();
    for (const auto& account : accounts::list_accounts()) {
        if (account.active && account.kind != "msa") save_social_session(account.id, std::nullopt);
    }
    social_sign_out();
}

void social_login_at_startup() {
    spawn([] {
        if (std::ranges::none_of(accounts::load_accounts().accounts, &Account::is_microsoft)) return;
        log_in_quietly(
            [](const std::string& error) { root_logger.warn("social sign-in skipped: {}", error); });
    });
}

void spawn_social_relogin() {
    social_sign_out();
    spawn([] {
        log_in_quietly([](const std::string& error) {
            logger.debug("social: sign-in after account switch skipped: {}", error);
        });
    });
}

}  // namespace qm::social
