#pragma once

#include "base/paths.h"
#include "platform/system.h"

namespace qm::test {

/// Keeps this process away from the developer's own launcher, keyring and music players.
inline void use_home(const fs::path& home) {
    for (const auto* name : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR", "APPDATA", "LOCALAPPDATA", "USERPROFILE"}) {
        platform::set_environment_variable(name, to_text(home));
    }
    platform::set_environment_variable("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
}

}  // namespace qm::test
