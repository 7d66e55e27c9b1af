#include "social/sockets.h"

#include "base/guarded.h"
#include "base/text.h"
#include "social/requests.h"

namespace qm::social {
namespace {

constexpr auto connect_limit = 30s;

}  // namespace

WebSocket open_social_socket(std::string_view path, const NameValues& parameters) {
    // "https" becomes "wss".
    const auto address = fmt::format("ws{}", without_prefix(social_address(path), "http"));
    return WebSocket::connect(with_query(address, parameters), Clock::now() + connect_limit);
}

void receive_json(const WebSocket& socket, const StopToken& stop,
                  const std::function<void(const Json&)>& take) {
    const auto close = [&] { socket.close(); };
    const StopCallback close_on_stop{stop, close};
    const Finally close_at_end{close};
    while (const auto message = socket.receive()) {
        if (stop.stop_requested()) return;
        if (message->kind != WebSocket::Kind::Text) continue;
        if (const auto value = try_parse_json(message->data)) take(*value);
    }
}

}  // namespace qm::social
