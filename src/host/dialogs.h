#pragma once

#include <string>
#include <vector>

#include "base/paths.h"

namespace qm::host {

struct FileFilter {
    std::string name;
    /// Without their dots; "*" stands for every file.
    std::vector<std::string> extensions;

    static void fields(auto& self, auto&& field) {
        field("name", self.name);
        field("extensions", self.extensions);
    }
};

struct FileDialog {
    enum class Purpose { OpenFile, OpenFolder, Save };

    Purpose purpose = Purpose::OpenFile;
    /// The system's own when empty.
    std::string title;
    bool multiple = false;
    std::vector<FileFilter> filters;
    /// A folder to start in, a file name to propose, or both.
    fs::path default_path;
};

/// The system's dialogs. Each call waits for the player, so it must not come from the window thread.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Nothing when the dialog was cancelled.
    virtual std::vector<fs::path> choose_files(const FileDialog& dialog) = 0;
    virtual void show_message(const std::string& message) = 0;
    virtual bool confirm(const std::string& question, const std::string& yes, const std::string& no) = 0;
};

}  // namespace qm::host
