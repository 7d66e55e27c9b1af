#include "social/session.h"

#include "base/error.h"
#include "base/guarded.h"
#include "core/language.h"
#include "social/events.h"
#include "social/log.h"

namespace qm::social {
namespace {

struct State {
    std::optional<SocialSession> session;
    StopSource lifetime;
    StopSource tickets;
};

/// Events are published under this lock, so that their order is the order of the changes.
Guarded<State> state;

void renew(StopSource& source) {
    std::exchange(source, {}).request_stop();
}

void end_session(State& locked) {
    locked.session.reset();
    renew(locked.lifetime);
    publish_social_event({{"type", "signed-out"}});
}

}  // namespace

std::optional<SocialSession> current_session() {
    return state.lock()->session;
}

SocialSession social_session() {
    if (auto session = current_session()) return std::move(*session);
    throw ErrorChain{tr("Nejsi přihlášený do přátel", "You're not signed in to friends")};
}

std::optional<std::string> social_uuid() {
    const auto session = current_session();
    return session ? std::optional{session->uuid} : std::nullopt;
}

StopToken sign_in_ticket() {
    return state.lock()->tickets.get_token();
}

void drop_pending_sign_ins() {
    renew(state.lock()->tickets);
}

SocialSession begin_session(const Json& reply, const StopToken& ticket,
                            const std::function<void(const SocialSession&)>& remember) {
    SocialSession session{text_at(reply, "token"), text_at(reply, "uuid"), text_at(reply, "name")};
    if (session.token.empty()) {
        throw ErrorChain{
            tr("Server přátel přihlášení nepotvrdil", "The friends server didn't confirm the sign-in")};
    }
    const auto locked = state.lock();
    if (ticket.stop_requested()) throw Canceled{};
    remember(session);
    renew(locked->lifetime);
    session.ended = locked->lifetime.get_token();
    locked->session = session;
    logger.info("social: signed in as {} ({})", session.name, session.uuid);
    publish_social_event({{"type", "signed-in"}});
    return session;
}

void social_sign_out() {
    const auto locked = state.lock();
    renew(locked->tickets);
    end_session(*locked);
}

void expire_session(const std::string& token) {
    const auto locked = state.lock();
    if (locked->session && locked->session->token == token) end_session(*locked);
}

void publish_during(const SocialSession& session, const Json& event) {
    const auto locked = state.lock();
    if (!session.ended.stop_requested()) publish_social_event(event);
}

}  // namespace qm::social
