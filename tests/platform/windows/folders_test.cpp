/*
 * Points the environment variables elsewhere and checks that the application-data folders still
 * match what the Windows shell reports.
 */
#include "platform/folders.h"

#include <shlobj.h>

#include "base/guarded.h"
#include "platform/system.h"
#include "platform/windows/com.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using namespace platform;

fs::path system_folder(const KNOWNFOLDERID& id) {
    wchar_t* path = nullptr;
    const auto result = SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path);
    // Taken over before the result is checked, since the caller has to free the block even when
    // the call fails.
    const ComMemory<wchar_t> owned{path};
    EXPECT_TRUE(SUCCEEDED(result));
    return SUCCEEDED(result) ? fs::path{path} : fs::path{};
}

TEST(KnownFolders, TheApplicationDataFoldersAreTheSystemsWhateverTheEnvironmentSays) {
    const TemporaryFolder elsewhere;
    const auto variables = {"APPDATA", "LOCALAPPDATA"};
    std::vector<std::optional<std::string>> saved;
    for (const auto* name : variables) {
        // An unset variable is saved as no value, which later unsets it again.
        saved.push_back(environment_variable(name));
        set_environment_variable(name, to_text(elsewhere.path()));
    }
    const Finally restore{[&] {
        // Walks the names in the order in which they were saved, so each gets its own value back.
        auto value = saved.begin();
        for (const auto* name : variables) set_environment_variable(name, *value++);
    }};

    EXPECT_EQ(roaming_data_folder(), system_folder(FOLDERID_RoamingAppData));
    EXPECT_EQ(local_data_folder(), system_folder(FOLDERID_LocalAppData));
}

}  // namespace
}  // namespace qm::test
