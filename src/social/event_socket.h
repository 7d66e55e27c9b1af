#pragma once

#include "social/session.h"

namespace qm::social {

/// Keeps a connection to the server until the session ends, and publishes what the server pushes.
void run_social_socket(const SocialSession& session);

}  // namespace qm::social
