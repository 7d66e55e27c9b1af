#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>

#include "base/files.h"
#include "core/data_dir.h"
#include "core/settings.h"

namespace qm::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// Starts each test with the default settings, in English, and an empty data directory with a Czech name.
class LauncherTest : public testing::Test {
protected:
    LauncherTest();

    /// A place for files outside the data directory.
    fs::path scratch(std::string_view name) const { return folder_.path() / to_path(name); }

private:
    TemporaryFolder folder_;
};

/// The whole text of what `work` throws; "no error" when it does not.
std::string error_of(const std::function<void()>& work);

/// The text of the `Refusal` that `work` throws; "not refused" when it throws none. Any other error goes on.
std::string refusal_of(const std::function<void()>& work);

/// Whether `condition` comes true, with patience enough for a busy machine.
bool eventually(const std::function<bool()>& condition);

/// Contents by relative path, with "/" between the levels.
using Files = std::map<std::string, std::string>;
void write_files(const fs::path& folder, const Files& files);
Files read_files(const fs::path& folder);
/// Entry names are taken as they are, hostile ones too.
void write_zip(const fs::path& archive, const Files& entries);

}  // namespace qm::test
