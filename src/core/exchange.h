#pragma once

#include <functional>
#include <vector>

#include "base/paths.h"

// Replacing several files or folders as one change. After a failure everything is as it was at once, and
// after a kill from the next start on.
namespace qm {

struct Replacement {
    /// It need not exist.
    fs::path target;
    /// What takes its place, on the same volume. Without one, the target is only removed.
    fs::path staged;
};

/// Replaces one folder, which no system's plain rename can do.
void exchange_folder(const Replacement& folder);

/// Makes the replacements and then lets `change_record` rewrite the store in `record`, under its lock.
void exchange_with_record(const std::vector<Replacement>& replacements, const fs::path& record,
                          const std::function<void()>& change_record);

/// Takes back what a killed launcher was exchanging. False while something is still missing from its place.
bool take_back_interrupted_exchanges();

}  // namespace qm
