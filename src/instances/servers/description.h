#pragma once

#include "base/json.h"

namespace qm::instances {

/// A server's description (a text, a chat component or a list of them) as text with "§" codes for colour and
/// bold.
std::string description_text(const Json& description);

}  // namespace qm::instances
