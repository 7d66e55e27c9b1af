#pragma once

#include "base/json.h"

// Who wears which pet, cape and skin. The game mod asks often, so each list is kept for a minute.
namespace qm::social {

enum class Cosmetics { Pets, Capes, Skins };

/// Never fails: without the server it answers the last list that it had, or an empty object.
Json cached_social_get(Cosmetics list);
void forget_cached(Cosmetics list);

}  // namespace qm::social
