/*
 * Numbers the events and keeps the newest in memory for callers that poll, while also emitting
 * each one at once. The counter and the queue change together under one mutex, so an event's
 * number follows from its place: the last one kept is `newest`.
 */
#include "social/events.h"

#include <algorithm>
#include <condition_variable>
#include <deque>

#include "core/events.h"

namespace qm::social {
namespace {

constexpr std::size_t most_kept_events = 200;

std::mutex mutex;
std::condition_variable published;
std::deque<Json> kept;
std::uint64_t newest = 0;

}  // namespace

void publish_social_event(const Json& event) {
    {
        const std::lock_guard lock{mutex};
        ++newest;
        kept.push_back(event);
        if (kept.size() > most_kept_events) kept.pop_front();
    }
    published.notify_all();
    // Emitted after the lock is released, so listeners do not hold up pollers.
    emit_json_event("social-event", event);
}

SocialEvents social_events_after(std::uint64_t after, Milliseconds patience) {
    std::unique_lock lock{mutex};
    published.wait_for(lock, patience, [&] { return newest != after; });
    // With newest 250 and 200 kept, `after` 245 gives the last 5, and 10 gives 200 instead of 240.
    // An `after` of 300 is cut to 250 and gives none, but the answer's number puts the caller
    // right.
    const auto count = std::min<std::uint64_t>(newest - std::min(after, newest), kept.size());
    return {std::vector<Json>(kept.end() - static_cast<std::ptrdiff_t>(count), kept.end()), newest};
}

}  // namespace qm::social
