#pragma once

#include <cstdint>
#include <string>

namespace qm::social {

/// Answers a port on 127.0.0.1 behind which the game finds a friend's shared world. It closes after half an
/// hour without a new connection.
std::uint16_t join_hosted_world(const std::string& world);

}  // namespace qm::social
