/*
 * Runs the event connection of one session in a loop: connect, send the presence, publish what
 * arrives, then wait and try again. The loop ends when the session does, and listeners get
 * "connected" and "offline" events around each established connection.
 */
#include "social/event_socket.h"

#include "base/tasks.h"
#include "social/log.h"
#include "social/outbox.h"
#include "social/presence.h"
#include "social/sockets.h"

namespace qm::social {
namespace {

void serve_connection(const SocialSession& session) {
    const auto socket = open_social_socket("/ws", {{"token", session.token}});
    // The presence stays locked while the outbox opens, so a change made meanwhile is queued after
    // this first frame and not lost between the two.
    with_presence_frame([&](const Json& frame) { open_outbox(socket, session.ended, frame); });
    publish_during(session, {{"type", "connected"}});
    logger.debug("social: connected");
    receive_json(socket, session.ended, [&](const Json& event) { publish_during(session, event); });
}

}  // namespace

void run_social_socket(const SocialSession& session) {
    Backoff backoff{60s};
    do {
        try {
            serve_connection(session);
            // An exception skips this, so repeated failures carry on with the backoff where it
            // stood.
            backoff.reset();
        } catch (const std::exception& error) {
            logger.warn("social: connection lost: {}", error_text(error));
        }
        // Also published after an attempt that never got as far as "connected".
        publish_during(session, {{"type", "offline"}});
    } while (sleep_unless_stopped(backoff.next(), session.ended));
}

}  // namespace qm::social
