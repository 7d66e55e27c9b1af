/*
 * Asks Tessarin for access over a pipe of its own and waits there for the decision. Refusals, a
 * closed connection, a missed deadline and read errors are brought into one JSON form, from which
 * the token or the reason is taken. An approval hands the token to the session, which clears the
 * pending mark; another outcome clears it here and records the error, with the time to wait where
 * one is given.
 */
#include "integrations/tessarin/registration.h"

#include "base/guarded.h"
#include "base/text.h"
#include "core/installation.h"
#include "core/language.h"
#include "core/net/tcp.h"
#include "core/product.h"
#include "integrations/tessarin/pipe.h"
#include "integrations/tessarin/session.h"
#include "integrations/tessarin/status.h"

namespace qm::integrations {
namespace {

// This pipe serves only the registration, so the id cannot clash with those of the session's
// requests.
constexpr std::uint64_t register_id = 1;
constexpr auto decision_limit = 330s;

// The included file has to consist of string literals, which the compiler joins to this prefix.
constexpr const char* icon_url = "data:image/png;base64,"
#include "64x64.base64.inc"
    ;

struct Scope {
    std::string_view name;
    bool required;
    std::string_view czech_reason;
    std::string_view english_reason;
};

constexpr Scope scopes[] = {
    {"player:read", true, "Ukázat, co hraje, v přehrávači launcheru.",
     "Show what's playing in the launcher's player."},
    {"player:control", true, "Pauza, další a předchozí písnička a posun z launcheru.",
     "Pause, skip and seek from the launcher."},
    {"queue:read", false, "Ukázat frontu písniček.", "Show your queue."},
    {"queue:write", false, "Přidávat písničky do fronty z launcheru.",
     "Add songs to your queue from the launcher."},
    {"search", false, "Hledat písničky přímo v launcheru.", "Search songs right in the launcher."},
    {"library:read", false, "Ukázat tvoje playlisty a oblíbené.", "Show your playlists and liked songs."},
    {"lyrics:read", false, "Ukázat text písničky v launcheru.", "Show song lyrics in the launcher."},
};

Json introduction() {
    Json params = {{"apiVersion", tessarin_api_version},
                   {"appId", tessarin_app_id},
                   {"description", tr("Minecraft launcher: ukazuje a ovládá tvoji hudbu v launcheru.",
                                      "Minecraft launcher: shows and controls your music in the launcher.")},
                   {"icon", icon_url},
                   {"name", product_name},
                   {"publisher", product_name}};
    if (const auto& site = installation().website_url; !site.empty()) params["homepage"] = site;
    for (const auto& scope : scopes) {
        params["scopes"].push_back({{"scope", scope.name},
                                    {"required", scope.required},
                                    {"reason", tr(scope.czech_reason, scope.english_reason)}});
    }
    return params;
}

// The same shape as an error from Tessarin, so approved_token reads both alike.
Json failed_outcome(const std::string& message) {
    return {{"error", {{"message", message}}}};
}

/// Every way in which the wait can end, in the form of Tessarin's own "registration.resolved".
Json await_outcome(TessarinPipe& pipe) try {
    // Set once for the whole wait, so messages that arrive meanwhile do not extend it.
    const auto deadline = Clock::now() + decision_limit;
    while (const auto message = pipe.read_message(deadline)) {
        if (as_unsigned(json_at(*message, "id")) == register_id) {
            // A reply without an error does not end the wait; the decision follows in a separate
            // message.
            if (message->contains("error")) return {{"error", json_at(*message, "error")}};
        } else if (text_at(*message, "method") == "registration.resolved") {
            return json_at(*message, "params");
        }
    }
    return failed_outcome("connection closed");
} catch (const TimedOut&) {
    return {{"status", "expired"}};
} catch (const std::exception& error) {
    return failed_outcome(error_text(error));
}

Json ask_for_access() {
    TessarinPipe pipe;
    pipe.write_request(register_id, "app.register", introduction());
    // After the write, so that a pipe which cannot be opened or written to leaves no pending mark.
    change_tessarin_status([](TessarinStatus& status) {
        status.pending = true;
        status.error.reset();
        status.retry_after_ms.reset();
    });
    return await_outcome(pipe);
}

/// Throws the reason when the outcome is anything else than an approval.
std::string approved_token(const Json& outcome) {
    // An outcome that holds just an error has no status and counts as "error". Another status,
    // such as "expired", is thrown below as the reason itself.
    const auto status = as_text(json_at(outcome, "status")).value_or("error");
    if (status == "approved") {
        auto token = text_at(outcome, "token");
        if (is_blank(token)) fail("no token");
        return token;
    }
    if (status != "error") throw ErrorChain{status};
    const auto name = text_at(outcome, "error", "data", "name");
    if (name == "RegistrationDenied") fail("denied");
    if (name == "Blocked") fail("blocked");
    throw ErrorChain{as_text(json_at(outcome, "error", "message")).value_or("error")};
}

std::optional<std::uint64_t> retry_after(const Json& outcome) {
    // The time may stand beside the status or inside the error; the outer one wins.
    const auto own = as_unsigned(json_at(outcome, "retryAfterMs"));
    return own ? own : as_unsigned(json_at(outcome, "error", "data", "retryAfterMs"));
}

}  // namespace

void register_tessarin_app() {
    static std::atomic<bool> registering = false;
    // The exchange answers the old value: the first caller gets false and goes on, a second gets
    // true and leaves before the guard below exists, so it cannot clear the first one's flag.
    if (registering.exchange(true)) return;
    const Finally done{[] { registering = false; }};

    // Outside the try, since the handler still reads the waiting time from it.
    const auto outcome = ask_for_access();
    try {
        start_tessarin_with(approved_token(outcome));
    } catch (const std::exception& error) {
        change_tessarin_status([&](TessarinStatus& status) {
            status.pending = false;
            status.error = error_text(error);
            status.retry_after_ms = retry_after(outcome);
        });
        throw;
    }
}

}  // namespace qm::integrations
