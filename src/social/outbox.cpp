/*
 * Sends frames through the current event socket from a single worker, so callers never wait for
 * the network and frames leave in the order they were queued. Opening the outbox replaces the
 * socket for later frames.
 */
#include "social/outbox.h"

#include "base/guarded.h"
#include "base/tasks.h"

namespace qm::social {
namespace {

constexpr auto send_limit = 30s;

Guarded<std::optional<WebSocket>> outbox;
SerialWorker sender;

void queue(const WebSocket& socket, const Json& frame) {
    // The job runs after the caller has returned, so it owns a socket and the finished text. Its
    // time limit starts with the sending, not with the queueing.
    sender.post([socket, text = compact_json(frame)] {
        try {
            socket.send(text, WebSocket::Kind::Text, Clock::now() + send_limit);
        } catch (const ErrorChain&) {
            // The connection has ended, which its reader reports.
        }
    });
}

}  // namespace

void send_social_frame(const Json& frame) {
    if (const auto socket = outbox.lock(); *socket) queue(**socket, frame);
}

void open_outbox(const WebSocket& socket, const StopToken& ended, const Json& first) {
    const auto current = outbox.lock();
    // Checked under the lock, so that a session that has ended cannot put its socket in place of a
    // newer one.
    if (ended.stop_requested()) return;
    *current = socket;
    // Still under the lock, which keeps any other frame from getting ahead of the first.
    queue(socket, first);
}

}  // namespace qm::social
