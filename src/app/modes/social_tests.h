#pragma once

#include "app/modes.h"

// Every outcome of these two is a printed line.
namespace qm::app {

/// Signs in and reads the profile and the friends.
void social_selftest(const ModeArguments&);

/// Hosts an echo server as a world, joins it as a guest and sends bytes there and back through the relay.
void world_relay_selftest(const ModeArguments&);

}  // namespace qm::app
