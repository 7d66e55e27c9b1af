#include "social/world/guest.h"

#include "base/tasks.h"
#include "core/language.h"
#include "social/log.h"
#include "social/requests.h"
#include "social/session.h"
#include "social/sockets.h"

namespace qm::social {
namespace {

constexpr auto idle_limit = 30min;

void pipe_world_join(const TcpStream& game, const NameValues& ticket) {
    try {
        open_social_socket("/relay/join", ticket).carry(game);
    } catch (const ErrorChain& error) {
        world_logger.warn("world: relay join failed: {}", error.what());
        game.close();
    }
}

void run_world_join_listener(const TcpListener& listener, const NameValues& ticket) {
    try {
        while (const auto game = listener.accept(Clock::now() + idle_limit)) {
            spawn([game, ticket] { pipe_world_join(*game, ticket); });
        }
    } catch (const ErrorChain&) {
        listener.close();
    }
}

}  // namespace

std::uint16_t join_hosted_world(const std::string& world) {
    if (json_at(social_get("/worlds/" + url_segment(world)), "online") != true) {
        throw ErrorChain{
            tr("Hostitel teď svět nemá otevřený", "The host doesn't have the world open right now")};
    }
    const NameValues ticket{{"token", social_session().token}, {"world", world}};
    const TcpListener listener;
    world_logger.info("world: joining {} through 127.0.0.1:{}", world, listener.port());
    spawn([listener, ticket] { run_world_join_listener(listener, ticket); });
    return listener.port();
}

}  // namespace qm::social
