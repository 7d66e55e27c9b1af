#include <gmock/gmock.h>

#include "base/files.h"
#include "base/tasks.h"
#include "platform/system.h"
#include "support/home.h"
#include "support/watchdog.h"

int main(int argc, char** argv) {
    using namespace qm;
    platform::start_process(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    // Well within the limit of the program's whole run, so that a test that hangs is named.
    test::watch_every_test(120s);

    int exit_code = 0;
    {
        const TemporaryFolder home;
        test::use_home(home.path());
        exit_code = RUN_ALL_TESTS();
    }
    end_process(exit_code);
}
