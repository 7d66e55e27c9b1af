/*
 * Holds the one current presence and sends a frame for its changes. A connection that opens
 * fetches the same frame through with_presence_frame, so the server also learns of what was set
 * while offline. The presence lock is taken before the outbox's, and code that holds the outbox
 * must not ask for the presence.
 */
#include "social/presence.h"

#include "base/guarded.h"
#include "base/record.h"
#include "base/text.h"
#include "social/outbox.h"

namespace qm::social {
namespace {

/// Frames are queued under this lock, so that the server ends up with the latest value.
Guarded<Presence> current;

Json frame_of(const Presence& presence) {
    Json value = presence ? to_json(*presence) : Json::object();
    // Written beside the player's fields; without a game the frame carries only "online".
    value["state"] = presence ? "playing" : "online";
    return {{"type", "presence"}, {"presence", value}};
}

}  // namespace

std::optional<std::string> presence_server(const std::optional<std::string>& argument) {
    // "world:abc" gives none, while " play.example " gives the trimmed address.
    if (!argument || argument->starts_with("world:")) return std::nullopt;
    return std::string{trim(*argument)};
}

Presence current_presence() {
    return current.copy();
}

void set_presence(Presence presence) {
    const auto locked = current.lock();
    *locked = std::move(presence);
    send_social_frame(frame_of(*locked));
}

void set_presence_server(const std::optional<std::string>& server) {
    const auto locked = current.lock();
    auto& playing = *locked;
    // A report without a game is dropped, and an unchanged server sends no frame.
    if (!playing || playing->server == server) return;
    playing->server = server;
    send_social_frame(frame_of(playing));
}

void with_presence_frame(const std::function<void(const Json&)>& use) {
    const auto locked = current.lock();
    use(frame_of(*locked));
}

}  // namespace qm::social
