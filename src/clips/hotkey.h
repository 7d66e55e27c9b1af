#pragma once

#include <optional>
#include <string>

#include "host/host.h"

namespace qm::clips {

/// Makes this the key that saves a clip, in place of the one before. A failure leaves no key registered, and
/// is logged, kept and answered. Only on the window thread.
std::optional<std::string> register_clip_hotkey(host::Host& host, const std::string& hotkey);

/// Why the latest registration failed, if it did.
std::optional<std::string> hotkey_error();

}  // namespace qm::clips
