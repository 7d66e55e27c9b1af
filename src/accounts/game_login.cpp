/*
 * Trades a Microsoft access token for a game account in a chain of requests: a user token from
 * Xbox Live, an XSTS token for the game's services, the game token, then the profile. Each step
 * needs the result of the one before, so a failed one ends the chain with an exception. Xbox
 * refusals become texts for the player, and the game token's own claims tell whether a second
 * login is worth trying.
 */
#include "accounts/game_login.h"

#include <algorithm>

#include "accounts/profile.h"
#include "accounts/service_call.h"
#include "base/encoding.h"
#include "base/text.h"
#include "core/language.h"

namespace qm::accounts {
namespace {

constexpr std::int64_t expiry_margin_seconds = 5 * 60;
constexpr std::int64_t usual_lifetime_seconds = 24 * 60 * 60;

struct XboxRefusal {
    // The codes lie above 2147483647, the largest signed 32-bit number.
    std::uint64_t code;
    std::string_view czech;
    std::string_view english;
};

constexpr XboxRefusal xbox_refusals[] = {
    {2148916227, "Tenhle účet má na Xboxu zákaz.", "This account is banned from Xbox."},
    {2148916229,
     "Tenhle dětský účet nesmí hrát online, dokud to dospělý nepovolí v nastavení rodiny Microsoft.",
     "This child account can't play online until an adult allows it in the Microsoft family settings."},
    {2148916233, "Tenhle Microsoft účet nemá profil Xbox. Vytvoř si ho na xbox.com a zkus to znovu.",
     "This Microsoft account has no Xbox profile. Create one at xbox.com and try again."},
    {2148916234, "Účet ještě nepřijal podmínky Xboxu. Přihlas se jednou na xbox.com a zkus to znovu.",
     "This account hasn't accepted the Xbox terms yet. Sign in once at xbox.com and try again."},
    {2148916235, "Xbox Live není v zemi tohoto účtu dostupný.",
     "Xbox Live isn't available in this account's country."},
    {2148916236, "Účet potřebuje ověření dospělosti. Dokonči ho na xbox.com.",
     "This account needs adult verification. Complete it at xbox.com."},
    {2148916237, "Účet potřebuje ověření věku. Dokonči ho na xbox.com.",
     "This account needs age verification. Complete it at xbox.com."},
    {2148916238, "Dětský účet musí dospělý nejdřív přidat do rodiny Microsoft.",
     "An adult has to add this child account to a Microsoft family first."},
};

ServiceReply ask_xbox(std::string url, std::string_view relying_party, Json properties) {
    const Json body = {
        {"Properties", std::move(properties)}, {"RelyingParty", relying_party}, {"TokenType", "JWT"}};
    auto reply = call_service("Xbox Live", HttpRequest::post(std::move(url)).json(body));
    // Comes before any look at the status, since ServiceReply::checked knows nothing of `XErr` and
    // would report less.
    if (const auto refusal = xbox_refusal(reply.body)) throw ErrorChain{*refusal};
    return reply;
}

std::string xbox_identity(const std::string& microsoft_token) {
    const auto user = ask_xbox("https://user.auth.xboxlive.com/user/authenticate", "http://auth.xboxlive.com",
                               {{"AuthMethod", "RPS"},
                                {"SiteName", "user.auth.xboxlive.com"},
                                {"RpsTicket", "d=" + microsoft_token}});
    // XSTS turns the user token into one meant for the relying party named here, the game's
    // services.
    const auto xsts =
        ask_xbox("https://xsts.auth.xboxlive.com/xsts/authorize", "rp://api.minecraftservices.com/",
                 {{"SandboxId", "RETAIL"}, {"UserTokens", Json::array({user.required("Token")})}});
    // Throws on a failed reply, so the user hash is read only from a successful one. With hash 12
    // and token abc the identity is "XBL3.0 x=12;abc".
    const auto token = xsts.required("Token");
    return fmt::format("XBL3.0 x={};{}", text_at(xsts.body, "DisplayClaims", "xui", 0, "uhs"), token);
}

ServiceReply request_game_token(const std::string& identity) {
    const auto log_in = [](std::string_view path, const Json& body) {
        return call_game_services(HttpRequest::post(game_services_address(path)).json(body));
    };
    auto reply = log_in("/authentication/login_with_xbox", {{"identityToken", identity}});
    if (reply.status == 403) {
        throw ErrorChain{tr("Tohle ID aplikace (msClientId) nemá povolený přístup ke službám Minecraftu.",
                            "This application id (msClientId) isn't approved for Minecraft's services.")};
    }
    // `required` throws here on any other failed status. A token without a Java profile leads to
    // one more login by another route. If that is refused the first reply stands, though a 429 or
    // a lost connection throws from call_game_services.
    if (!lacks_java_profile(reply.required("access_token"))) return reply;
    auto second = log_in("/launcher/login", {{"xtoken", identity}, {"platform", "PC_LAUNCHER"}});
    return second.ok() ? second : reply;
}

std::optional<Json> claims_of(std::string_view token) {
    const auto sections = split(token, ".");
    // A JWT is header.payload.signature, and the claims are the base64 JSON in the middle section.
    if (sections.size() != 3) return std::nullopt;
    return try_parse_json(from_base64(sections[1]).value_or(""));
}

}  // namespace

std::optional<std::string> xbox_refusal(const Json& reply_body) {
    const auto code = as_unsigned(json_at(reply_body, "XErr"));
    if (!code) return std::nullopt;
    const auto known = std::ranges::find(xbox_refusals, *code, &XboxRefusal::code);
    // A known code has its own text. Others show the number, followed by the service's message
    // when there is one.
    if (known != std::end(xbox_refusals)) return tr(known->czech, known->english);
    const auto message = text_at(reply_body, "Message");
    if (is_blank(message))
        return tr("Xbox Live odmítl přihlášení (XErr {})", "Xbox Live refused the sign-in (XErr {})", *code);
    return tr("Xbox Live odmítl přihlášení (XErr {}): {}", "Xbox Live refused the sign-in (XErr {}): {}",
              *code, std::string{trim(message)});
}

bool lacks_java_profile(std::string_view game_token) {
    const auto claims = claims_of(game_token);
    // An entry under profiles.mc is enough to answer false, as is a payload that is no JSON
    // object. Otherwise pfd decides: with an entry of type "mc" the answer is false, and with an
    // empty list it is true.
    if (!claims || !claims->is_object() || !json_at(*claims, "profiles", "mc").is_null()) return false;
    return std::ranges::none_of(list_at(*claims, "pfd"),
                                [](const Json& entry) { return text_at(entry, "type") == "mc"; });
}

Account log_in_to_game(const MicrosoftTokens& tokens) {
    const auto login = request_game_token(xbox_identity(tokens.access_token));
    const auto game_token = login.required("access_token");
    // A reply without a lifetime counts as 86400 seconds, so expires_at is 86400 - 300 = 86100
    // seconds from now. A lifetime under 300 gives a time already past, and needs_refresh in
    // session.cpp then asks for a renewal at its next check.
    const auto lifetime = as_integer(json_at(login.body, "expires_in")).value_or(usual_lifetime_seconds);
    const auto profile = fetch_profile(game_token);
    return {.id = profile.id,
            .kind = "msa",
            .username = profile.name,
            .uuid = profile.id,
            .access_token = game_token,
            .refresh_token = tokens.refresh_token,
            .expires_at = unix_seconds() + lifetime - expiry_margin_seconds,
            .xuid = text_at(claims_of(game_token).value_or(nullptr), "xuid"),
            .skin_url = profile.skin_url,
            .skin_variant = profile.skin_variant};
}

}  // namespace qm::accounts
