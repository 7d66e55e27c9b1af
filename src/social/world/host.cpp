#include "social/world/host.h"

#include <map>

#include "base/guarded.h"
#include "base/tasks.h"
#include "base/text.h"
#include "social/log.h"
#include "social/requests.h"
#include "social/session.h"
#include "social/sockets.h"

namespace qm::social {
namespace {

constexpr auto offline_guest_lifetime = 120s;
constexpr auto game_connect_limit = 10s;

struct Hosting {
    std::optional<WorldHost> world;
    StopSource lifetime;
};

Guarded<Hosting> hosting;
/// When each was announced, by lower-cased name.
Guarded<std::map<std::string, Clock::time_point>> offline_guests;

/// What the tasks of one hosting need.
struct Share {
    std::string token;
    std::string id;
    std::uint16_t port;
    StopToken stopped;
};

void delete_hosted_world(const std::string& id) {
    spawn([id] {
        try {
            social_request("DELETE", "/worlds/" + url_segment(id));
        } catch (const ErrorChain&) {
            // Without its control socket the server shows the world as closed anyway.
        }
    });
}

/// Answers the token that the next stop will stop.
StopToken end_hosting() {
    const auto locked = hosting.lock();
    auto [world, lifetime] = std::exchange(*locked, {});
    lifetime.request_stop();
    if (world) {
        delete_hosted_world(world->id);
        world_logger.info("world: stopped hosting {}", world->id);
    }
    return locked->lifetime.get_token();
}

void pipe_world_guest(const Share& share, const std::string& connection) {
    try {
        const auto relay = open_social_socket("/relay/data", {{"token", share.token}, {"conn", connection}});
        const auto game = TcpStream::connect("127.0.0.1", share.port, Clock::now() + game_connect_limit);
        world_logger.debug("world: guest {} connected", connection);
        relay.carry(game);
        world_logger.debug("world: guest {} left", connection);
    } catch (const ErrorChain& error) {
        world_logger.warn("world: guest connection failed: {}", error.what());
    }
}

void admit_guest(const Share& share, const Json& announcement) {
    const auto name = as_text(json_at(announcement, "guest", "name"));
    if (name && json_at(announcement, "guest", "offline") == true) {
        offline_guests.lock()->insert_or_assign(to_lower(*name), Clock::now());
        world_logger.info("world: offline player {} is joining", *name);
    }
    spawn([share, connection = text_at(announcement, "conn")] { pipe_world_guest(share, connection); });
}

void run_world_host(const Share& share) {
    Backoff backoff{30s};
    do {
        try {
            const auto control =
                open_social_socket("/relay/host", {{"token", share.token}, {"world", share.id}});
            receive_json(control, share.stopped, [&](const Json& message) {
                if (text_at(message, "type") == "open") admit_guest(share, message);
            });
        } catch (const ErrorChain& error) {
            world_logger.warn("world: control connection lost: {}", error.what());
        }
    } while (sleep_unless_stopped(backoff.next(), share.stopped));
}

}  // namespace

std::string start_world_hosting(const WorldOffer& offer) {
    const auto stopped = end_hosting();
    const auto token = social_session().token;
    const Json reply =
        social_post("/worlds", {{"name", offer.name}, {"mc", offer.mc}, {"loader", offer.loader}});
    const auto id = text_at(reply, "id");
    if (id.empty()) fail("bad reply");

    const auto locked = hosting.lock();
    if (stopped.stop_requested()) {
        // A stop or another start came while the server was answering.
        delete_hosted_world(id);
        throw Canceled{};
    }
    locked->world = {id, offer.name};
    world_logger.info("world: hosting '{}' (LAN port {}) as {}", offer.name, offer.port, id);
    spawn([share = Share{token, id, offer.port, stopped}] { run_world_host(share); });
    return id;
}

void stop_world_hosting() {
    end_hosting();
}

std::optional<WorldHost> world_host_info() {
    return hosting.lock()->world;
}

bool is_offline_guest(const std::string& name) {
    if (!world_host_info()) return false;
    const auto guests = offline_guests.lock();
    std::erase_if(*guests,
                  [](const auto& guest) { return Clock::now() - guest.second >= offline_guest_lifetime; });
    return guests->contains(to_lower(name));
}

}  // namespace qm::social
