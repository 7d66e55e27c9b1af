#include <gmock/gmock.h>

#include "base/files.h"
#include "base/tasks.h"
#include "platform/system.h"
#include "support/home.h"

int main(int argc, char** argv) {
    using namespace qm;
    platform::start_process(argc, argv);
    testing::InitGoogleMock(&argc, argv);

    int exit_code = 0;
    {
        const TemporaryFolder home;
        test::use_home(home.path());
        exit_code = RUN_ALL_TESTS();
    }
    end_process(exit_code);
}
