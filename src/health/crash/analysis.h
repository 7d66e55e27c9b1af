#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/paths.h"

namespace qm::health {

struct CrashReport {
    std::string title;
    std::string detail;
    std::optional<std::string> suspect;
    std::optional<fs::path> crash_file;
    std::vector<std::string> excerpt;

    static void fields(auto& self, auto&& field) {
        field("title", self.title);
        field("detail", self.detail);
        field("suspect", self.suspect);
        field("crashFile", self.crash_file);
        field("excerpt", self.excerpt);
    }
};

/// A diagnosis from the game's output and the crash report that it has just written, if any. Never fails.
CrashReport analyze_crash_files(const std::vector<std::string>& lines, const fs::path& game_folder);

/// Whether the game has ever left a crash report.
bool has_crash_reports(const fs::path& game_folder);

}  // namespace qm::health
