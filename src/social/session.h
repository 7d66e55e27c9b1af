#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/json.h"
#include "base/stop.h"

// Who is signed in to the social service. Every change is published as "signed-in" or "signed-out".
namespace qm::social {

struct SocialSession {
    std::string token;
    std::string uuid;
    std::string name;
    /// Stops at sign-out, and when a later sign-in takes over.
    StopToken ended;
};

std::optional<SocialSession> current_session();
/// Throws a text for the player when nobody is signed in.
SocialSession social_session();
std::optional<std::string> social_uuid();

/// To be taken before a sign-in asks for the account; it stops when the player signs out or switches.
StopToken sign_in_ticket();
void drop_pending_sign_ins();

/// Makes the `token`, `uuid` and `name` of a sign-in reply the session, and calls `remember` with it before
/// any sign-out can come between. Without a token, or with a stopped ticket, it throws and changes nothing.
SocialSession begin_session(const Json& reply, const StopToken& ticket,
                            const std::function<void(const SocialSession&)>& remember);

/// Also drops the sign-ins that are under way.
void social_sign_out();
/// Signs out because the server refused this token, unless a newer one has replaced it.
void expire_session(const std::string& token);

/// Publishes the event unless the session has ended.
void publish_during(const SocialSession& session, const Json& event);

}  // namespace qm::social
