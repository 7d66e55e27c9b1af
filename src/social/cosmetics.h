#pragma once

#include "base/json.h"

// Who wears which pet, cape and skin. The game mod asks often, so each list is kept for a minute.
namespace qm::social {

enum class Cosmetics { Pets, Capes, Skins };

/// Never fails. Signed out, a list older than a minute answers an empty object; a failed request answers the
/// last list that it had, however old, or an empty object.
Json cached_social_get(Cosmetics list);
void forget_cached(Cosmetics list);

}  // namespace qm::social
