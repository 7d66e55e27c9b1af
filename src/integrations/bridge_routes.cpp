/*
 * Turns one request of the game mod into a call on the social, hosting, media or pack code and
 * returns the JSON to reply with. route_bridge_request splits the target into path and query,
 * handles reads under the messages prefix itself, and finds the handler for the rest in a fixed
 * table keyed by method and path. Handlers report failure by throwing. A pack install outlives its
 * request: it runs as a task and reports through the social events.
 */
#include "integrations/bridge_routes.h"

#include <map>

#include "base/record.h"
#include "base/tasks.h"
#include "base/text.h"
#include "content/packs/modpack.h"
#include "content/packs/share_code.h"
#include "core/language.h"
#include "core/logger.h"
#include "integrations/media/now_playing.h"
#include "integrations/media/players.h"
#include "social/cosmetics.h"
#include "social/events.h"
#include "social/feed.h"
#include "social/party.h"
#include "social/pvp.h"
#include "social/requests.h"
#include "social/session.h"
#include "social/skins.h"
#include "social/world/guest.h"

namespace qm::integrations {
namespace {

using namespace social;

constexpr Logger logger{"quelmar_client_lib::bridge"};
constexpr auto event_patience = 20s;
constexpr std::string_view messages_prefix = "/messages/";

// The body is only referenced, so a Request must not outlive the call that made it. Work handed to
// a task has to copy what it needs first.
struct Request {
    std::string path;
    std::string query;
    const Json& body;

    /// As it stands in the query, not decoded.
    std::string parameter(const std::string& name) const {
        // The "=" is part of the match, so looking for "after" passes over "afterwards=1". The
        // first match wins, and a missing parameter reads the same as an empty one.
        for (const auto& piece : split(query, "&")) {
            if (piece.starts_with(name + "=")) return piece.substr(name.size() + 1);
        }
        return {};
    }
};

using Route = std::function<Json(const Request&)>;

/// A route that has nothing to tell but that it succeeded.
Route acknowledged(void (*action)(const Json& body)) {
    // The action is a plain function pointer, so a lambda given here cannot capture. If it throws,
    // the "ok" is never built and the error goes to the caller instead.
    return [action](const Request& request) -> Json {
        action(request.body);
        return {{"ok", true}};
    };
}

Json forward_get(const Request& request) {
    return social_get(request.path);
}

/// Posts to the same path of the social service, with only these keys of the body.
Route forward_post(std::vector<std::string> keys) {
    return [keys = std::move(keys)](const Request& request) {
        // Starts as an object rather than null, so that an empty key list, as for leaving a party,
        // still posts {}.
        Json body = Json::object();
        for (const auto& key : keys) body[key] = json_at(request.body, key);
        return social_post(request.path, body);
    };
}

Json read_state(const Request&) {
    const auto session = current_session();
    return {{"signedIn", session.has_value()},
            {"uuid", session ? Json(session->uuid) : Json()},
            {"name", session ? Json(session->name) : Json()},
            {"world", to_json(world_host_info())}};
}

Json poll_events(const Request& request) {
    // A leading "+" is dropped, so "+12" and "12" both mean 12. A missing or unreadable number
    // counts as 0.
    const auto after = parse_number<std::uint64_t>(without_prefix(request.parameter("after"), "+"));
    return to_json(social_events_after(after.value_or(0), event_patience));
}

Json send_message(const Request& request) {
    const auto& body = request.body;
    return social_post("/messages",
                       {{"to", json_at(body, "to")}, {"kind", "text"}, {"body", json_at(body, "body")}});
}

Json host_world(const Request& request) {
    const auto& body = request.body;
    const auto port = as_unsigned(json_at(body, "port")).value_or(0);
    // A port that is missing or not a number has become 0 by now and is refused with the rest. The
    // range check must come before the cast below, which would silently turn 70000 into 4464.
    if (port == 0 || !std::in_range<std::uint16_t>(port)) fail("missing port");
    const WorldOffer offer{as_text(json_at(body, "name")).value_or("World"), text_at(body, "mc"),
                           text_at(body, "loader"), static_cast<std::uint16_t>(port)};
    return {{"id", start_world_hosting(offer)}};
}

Json join_world(const Request& request) {
    return {{"port", join_hosted_world(text_at(request.body, "world"))}};
}

Json invite_to_world(const Request& request) {
    const auto world = world_host_info();
    // Checked first because the address below needs the id of the open world.
    if (!world) throw ErrorChain{tr("Nemáš otevřený svět", "You don't have a world open")};
    return social_post("/worlds/" + url_segment(world->id) + "/invite",
                       {{"uuid", text_at(request.body, "uuid")}});
}

Json ask_about_guest(const Request& request) {
    return {{"offline", is_offline_guest(request.parameter("name"))}};
}

Json record_fights(const Request& request) {
    return to_json(record_pvp_stats(PvpStats::from_json(request.body)));
}

void report_server(const Json& body) {
    const auto server = text_at(body, "server");
    set_presence_server(server.empty() ? std::nullopt : std::optional{server});
}

void install_pack(const std::string& code, const std::string& name) {
    // Until the import succeeds, "name" holds the requested name, so a failure can still be told
    // by it. "request" keeps that name even when the pack turns out to be called something else,
    // which lets the mod match the outcome to its request.
    Json outcome = {{"type", "pack-installed"}, {"request", name}, {"name", name}, {"error", nullptr}};
    try {
        outcome["name"] = content::import_code(code).name;
    } catch (const std::exception& error) {
        logger.warn("bridge: modpack install failed: {}", error_text(error));
        outcome["error"] = error_text(error);
    }
    // Derived from the error, so the two cannot disagree. The events below go out after a failure
    // too, since the reply to the request was not tied to the outcome.
    outcome["ok"] = outcome["error"].is_null();
    content::emit_instances_changed();
    publish_social_event(outcome);
}

/// The mod learns the outcome from the events.
void spawn_pack_install(const Json& body) {
    const auto code = text_at(body, "code");
    // Checked before the task starts, while the mod still waits for a reply. Later failures can
    // reach it only as an event.
    if (code.empty()) fail("missing code");
    // Code and name are captured by value because the request's body may be gone before the task
    // runs.
    spawn([code, name = text_at(body, "name")] { install_pack(code, name); });
}

Json read_media(const Request&) {
    // With any_thumb no cover is read or cached, which keeps this answer small. No player is
    // preferred.
    const auto now = read_now_playing(platform::list_media_players(), std::nullopt, any_thumb);
    // Without a player the mod still gets an object with "playing" and "title", not null.
    return now ? to_json(*now) : Json{{"playing", false}, {"title", ""}};
}

void control_media(const Json& body) {
    apply_media_command(text_at(body, "command"), as_number(json_at(body, "value")), std::nullopt);
}

// Keys are the method, one space and the exact path without its query, so a path with a variable
// part cannot be listed here. The table is const, and concurrent requests read it without a lock.
const std::map<std::string, Route> routes{
    {"GET /state", read_state},
    {"GET /events", poll_events},
    {"GET /friends", forward_get},
    {"POST /send", send_message},

    {"GET /pets", [](const Request&) { return cached_social_get(Cosmetics::Pets); }},
    {"GET /capes", [](const Request&) { return cached_social_get(Cosmetics::Capes); }},
    {"GET /skins", [](const Request&) { return skins_with_own(); }},

    {"GET /party", forward_get},
    {"POST /party/accept", forward_post({"id"})},
    {"POST /party/decline", forward_post({"id"})},
    {"POST /party/invite", forward_post({"uuid"})},
    {"POST /party/leave", forward_post({})},
    {"POST /party/warp", [](const Request&) { return party_warp(); }},

    {"POST /world/host", host_world},
    {"POST /world/stop", acknowledged([](const Json&) { stop_world_hosting(); })},
    {"POST /world/join", join_world},
    {"POST /world/invite", invite_to_world},
    {"GET /world/offline-guest", ask_about_guest},

    {"GET /media", read_media},
    {"POST /media/command", acknowledged(control_media)},

    {"POST /pack/install", acknowledged(spawn_pack_install)},
    {"POST /stats", record_fights},
    {"POST /presence/server", acknowledged(report_server)},
    {"POST /open", acknowledged([](const Json& body) { open_shared_clip(text_at(body, "url")); })},
};

}  // namespace

Json route_bridge_request(const std::string& method, const std::string& target, const Json& body) {
    const auto mark = target.find('?');
    // "/events?after=5" has its mark at 7 and gives "/events" and "after=5". Without a mark, find
    // returns npos; adding 1 to that would wrap to 0 and make the whole target the query, hence
    // the separate case.
    const Request request{target.substr(0, mark), mark == std::string::npos ? "" : target.substr(mark + 1),
                          body};
    // The part after the prefix varies, so this is matched before the table. Other methods on such
    // a path fall through and end as unknown endpoints.
    if (method == "GET" && request.path.starts_with(messages_prefix)) {
        return social_get("/messages/" + url_segment(without_prefix(request.path, messages_prefix)));
    }
    const auto route = routes.find(method + " " + request.path);
    if (route == routes.end()) fail("unknown endpoint {} {}", method, request.path);
    return route->second(request);
}

}  // namespace qm::integrations
