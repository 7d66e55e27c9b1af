/*
 * Describes where the player is and sends that to the party. The target is built from the presence
 * and the shared world, and when it cannot be built the exception comes before any request.
 */
#include "social/party.h"

#include "base/error.h"
#include "core/language.h"
#include "social/requests.h"

namespace qm::social {

Json warp_target(const Presence& presence, const std::optional<WorldHost>& world) {
    // Both keys are always sent, as null when no game is reported.
    Json target = {{"mc", nullptr}, {"loader", nullptr}};
    if (presence) target = {{"mc", presence->mc}, {"loader", presence->loader}};
    if (world) {
        // Added to the version and loader, which still come from the presence. A shared world wins
        // even when a server is known too.
        target.update({{"kind", "world"}, {"world", world->id}, {"name", world->name}});
    } else if (presence && presence->server) {
        target.update({{"kind", "server"}, {"address", *presence->server}, {"instance", presence->instance}});
    } else {
        throw ErrorChain{
            tr("Nejdřív se připoj na server nebo otevři svět přátelům — pak k sobě přesuneš celou partu",
               "Join a server or open your world to friends first — then you can bring the whole party")};
    }
    return target;
}

Json party_warp() {
    return social_post("/party/warp", {{"target", warp_target(current_presence(), world_host_info())}});
}

}  // namespace qm::social
