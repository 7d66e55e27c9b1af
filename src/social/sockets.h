#pragma once

#include <functional>

#include "base/json.h"
#include "base/stop.h"
#include "core/net/url.h"
#include "core/net/websocket.h"

// What the event socket and the world relay share.
namespace qm::social {

/// Opens a WebSocket at a path of the social service.
WebSocket open_social_socket(std::string_view path, const NameValues& parameters);

/// Hands over every text message that is JSON, until the server closes or `stop` is requested.
void receive_json(const WebSocket& socket, const StopToken& stop,
                  const std::function<void(const Json&)>& take);

/// The waits between reconnects: 2 seconds, then twice as long each time, up to a limit.
class Backoff {
public:
    explicit Backoff(std::chrono::seconds longest) : longest_{longest} {}

    std::chrono::seconds next() { return std::exchange(delay_, std::min(delay_ * 2, longest_)); }
    void reset() { delay_ = shortest; }

private:
    static constexpr std::chrono::seconds shortest = 2s;

    std::chrono::seconds longest_;
    std::chrono::seconds delay_ = shortest;
};

}  // namespace qm::social
