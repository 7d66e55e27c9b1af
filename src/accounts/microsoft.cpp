/*
 * Signs a player in with the OAuth device code flow and renews the tokens later.
 * request_device_code gets a code for the player to enter in a browser, wait_for_microsoft_tokens
 * polls with it until the service decides or time runs out, and refresh_microsoft_tokens trades a
 * refresh token for new ones. Requests are forms sent by post_form, which adds the client id and
 * throws if none is set.
 */
#include "accounts/microsoft.h"

#include "accounts/service_call.h"
#include "base/tasks.h"
#include "core/installation.h"
#include "core/language.h"

namespace qm::accounts {
namespace {

constexpr auto identity_platform = "https://login.microsoftonline.com/consumers/oauth2/v2.0";
constexpr auto scope = "XboxLive.signin offline_access";
constexpr auto slow_down_step = 5s;
/// The player may be minutes into the browser's forms, so a hiccup does not end the sign-in.
constexpr int most_failed_polls = 3;

std::string client_id() {
    auto id = ms_client_id();
    if (id.empty()) {
        throw Refusal{
            tr("Přihlášení přes Microsoft není nastavené. Doplň ID aplikace jako msClientId do souboru "
               "installation.json nebo settings.json. Offline účty fungují i bez něj.",
               "Microsoft sign-in isn't set up. Set an application id as msClientId in "
               "installation.json or settings.json. Offline accounts work without it.")};
    }
    return id;
}

ServiceReply post_form(std::string_view endpoint, NameValues form, const StopToken& stop = {}) {
    form.emplace_back("client_id", client_id());
    auto request = HttpRequest::post(identity_platform + std::string{endpoint}).form(form);
    request.stop = stop;
    return call_service("Microsoft", std::move(request));
}

ErrorChain code_expired() {
    return ErrorChain{tr("Kód vypršel, zkus to znovu", "The code expired, try again")};
}

// Waits before every try, the first included. A status of 500 or more and an unreachable service
// share one count: 503, no connection, then 400 returns the 400, while a third failure in a row is
// returned or rethrown. The count starts anew with every call.
ServiceReply poll_token(const std::string& device_code, std::chrono::seconds interval,
                        const StopToken& stop) {
    for (int attempt = 1;; ++attempt) {
        if (!sleep_unless_stopped(interval, stop)) throw Canceled{};
        try {
            auto reply = post_form("/token",
                                   {{"grant_type", "urn:ietf:params:oauth:grant-type:device_code"},
                                    {"device_code", device_code}},
                                   stop);
            if (reply.status < 500 || attempt == most_failed_polls) return reply;
        } catch (const Unreachable&) {
            if (attempt == most_failed_polls) throw;
        }
    }
}

}  // namespace

DeviceCodeInfo request_device_code() {
    const auto reply = post_form("/devicecode", {{"scope", scope}});
    return {reply.required("user_code"), reply.required("verification_uri"), reply.required("device_code"),
            as_unsigned(json_at(reply.body, "interval")).value_or(5),
            as_unsigned(json_at(reply.body, "expires_in")).value_or(900)};
}

MicrosoftTokens wait_for_microsoft_tokens(const std::string& device_code, std::chrono::seconds interval,
                                          Clock::time_point expiry, const StopToken& stop) {
    while (Clock::now() < expiry) {
        const auto reply = poll_token(device_code, interval, stop);
        // While the player is still busy, the service answers with an error status and
        // `authorization_pending`. The body's error is therefore read before anything calls
        // `required`, which would throw.
        const auto error = text_at(reply.body, "error");
        if (error == "slow_down") {
            // The longer wait stays for the rest of the sign-in: 5 seconds become 10, then 15
            // after a second request to slow down.
            interval += slow_down_step;
        } else if (error == "authorization_declined" || error == "access_denied") {
            throw ErrorChain{tr("Přihlášení bylo odmítnuto", "Sign-in was declined")};
        } else if (error == "expired_token") {
            throw code_expired();
        } else if (error != "authorization_pending") {
            return {reply.required("access_token"), text_at(reply.body, "refresh_token")};
        }
    }
    throw code_expired();
}

MicrosoftTokens refresh_microsoft_tokens(const std::string& refresh_token) {
    const auto reply = post_form(
        "/token", {{"grant_type", "refresh_token"}, {"refresh_token", refresh_token}, {"scope", scope}});
    // When the reply brings no new refresh token the old one is answered, so callers can store the
    // result as it is.
    return {reply.required("access_token"),
            as_text(json_at(reply.body, "refresh_token")).value_or(refresh_token)};
}

}  // namespace qm::accounts
