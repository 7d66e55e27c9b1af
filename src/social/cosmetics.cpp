/*
 * Answers each list from its own slot and asks the server only when the kept reply has run out. A
 * caller works on a copy of that reply, which also serves as the answer when the request fails.
 */
#include "social/cosmetics.h"

#include <array>

#include "base/error.h"
#include "base/guarded.h"
#include "social/log.h"
#include "social/requests.h"
#include "social/session.h"

namespace qm::social {
namespace {

struct KeptReply {
    // Lies before any real time, so a slot that was never filled counts as stale and the first
    // call fetches.
    Clock::time_point fresh_until = Clock::time_point::min();
    Json value = Json::object();
};

struct Slot {
    std::string path;
    Guarded<KeptReply> kept{};
};

Slot& slot_of(Cosmetics list) {
    // The enum's value is the index, so the paths must keep the order of Cosmetics: Capes is 1 and
    // finds "/capes".
    static std::array<Slot, 3> slots{{{"/pets"}, {"/capes"}, {"/skins"}}};
    return slots.at(static_cast<std::size_t>(list));
}

}  // namespace

Json cached_social_get(Cosmetics list) {
    auto& slot = slot_of(list);
    const auto kept = slot.kept.copy();
    if (Clock::now() < kept.fresh_until) return kept.value;
    // A stale list may have been fetched for an account that is no longer signed in.
    if (!current_session()) return Json::object();
    try {
        Json reply = social_get(slot.path);
        // Only a successful reply moves the time on. After a failure the slot stays stale and the
        // next call asks again.
        slot.kept.set({Clock::now() + 60s, reply});
        return reply;
    } catch (const ErrorChain& error) {
        logger.debug("social: {}: {}", slot.path, error.what());
        return kept.value;
    }
}

void forget_cached(Cosmetics list) {
    slot_of(list).kept.set({});
}

}  // namespace qm::social
