#include <gmock/gmock.h>

#include "base/files.h"
#include "base/tasks.h"
#include "platform/system.h"

int main(int argc, char** argv) {
    using namespace qm;
    platform::start_process(argc, argv);
    testing::InitGoogleMock(&argc, argv);

    int exit_code = 0;
    {
        // No test may touch the developer's own launcher or keyring.
        const TemporaryFolder home;
        for (const auto* name : {"XDG_DATA_HOME", "APPDATA", "LOCALAPPDATA", "USERPROFILE"}) {
            platform::set_environment_variable(name, to_text(home.path()));
        }
        platform::set_environment_variable("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
        exit_code = RUN_ALL_TESTS();
    }
    end_process(exit_code);
}
