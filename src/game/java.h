#pragma once

#include <optional>
#include <string>

#include "base/paths.h"
#include "core/events.h"
#include "platform/system.h"

namespace qm::game {

struct Java {
    fs::path program;
    int major = 8;
};

/// The Java at `chosen_path`. When that is blank, the launcher's own runtime for a game that needs
/// `needed_major`, downloaded if it is missing.
Java ensure_java(const std::string& chosen_path, int needed_major, const ProgressTask& progress);

/// Puts the content of a zip or tar.gz archive in place of `folder`, whole or not at all.
void unpack_java_runtime(const fs::path& folder, const fs::path& archive);

/// The program that runs games, in a runtime folder or in the archive's top folder inside it.
std::optional<fs::path> find_javaw(const fs::path& folder, System system);

/// The console twin of "javaw.exe", where there is one.
fs::path find_java_exe(const fs::path& javaw);

}  // namespace qm::game
