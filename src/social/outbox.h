#pragma once

#include "base/json.h"
#include "base/stop.h"
#include "core/net/websocket.h"

// The frames on their way out through the event socket.
namespace qm::social {

/// Queues a frame and returns at once. Without a connection it is lost.
void send_social_frame(const Json& frame);

/// From now on frames go to `socket`, beginning with `first`; unless its session has `ended` meanwhile.
void open_outbox(const WebSocket& socket, const StopToken& ended, const Json& first);

}  // namespace qm::social
