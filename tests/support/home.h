#pragma once

#include "base/paths.h"
#include "platform/system.h"

namespace qm::test {

/// Makes the system's known application-data folders of this process `home`, where the environment does not
/// decide them.
void use_home_folders(const fs::path& home);

/// Keeps this process away from the developer's own launcher, keyring and music players.
inline void use_home(const fs::path& home) {
    for (const auto* name : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR", "APPDATA", "LOCALAPPDATA", "USERPROFILE"}) {
        platform::set_environment_variable(name, to_text(home));
    }
    platform::set_environment_variable("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    use_home_folders(home);
}

}  // namespace qm::test
