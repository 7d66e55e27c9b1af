/*
 * Gives the clips code one shared logger, named "clips".
 */
#pragma once

#include "core/logger.h"

namespace qm::clips {

inline constexpr Logger logger{"clips"};

}  // namespace qm::clips
