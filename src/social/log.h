/*
 * Names the loggers for the social code and for shared worlds, so their lines can be told apart.
 */
#pragma once

#include "core/logger.h"

namespace qm::social {

inline constexpr Logger logger{"quelmar_client_lib::social"};
inline constexpr Logger world_logger{"quelmar_client_lib::world"};

}  // namespace qm::social
