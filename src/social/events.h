#pragma once

#include <cstdint>
#include <vector>

#include "base/clock.h"
#include "base/json.h"

// The server's pushes and the launcher's own news. The pages get each as "social-event"; the game mod polls
// the newest 200 by their numbers.
namespace qm::social {

void publish_social_event(const Json& event);

struct SocialEvents {
    /// Oldest first.
    std::vector<Json> events;
    /// The number of the newest event so far.
    std::uint64_t seq = 0;

    static void fields(auto& self, auto&& field) {
        field("events", self.events);
        field("seq", self.seq);
    }
};

/// The kept events with a number above `after`. When that is the newest number, waits up to `patience` for
/// another; a higher one is from an earlier run and is answered at once.
SocialEvents social_events_after(std::uint64_t after, Milliseconds patience = 0ms);

}  // namespace qm::social
