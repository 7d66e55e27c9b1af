#pragma once

#include "content/kinds.h"

// Newer versions of what the launcher installed. Pinned files and those added by hand take no part.
namespace qm::content {

struct ContentUpdate {
    /// Without ".disabled".
    std::string file;
    std::string kind;
    std::string title;
    std::string source;
    std::string project_id;
    std::string new_version_id;
    std::string new_version;

    /// Applying an update needs only the required keys.
    static void fields(auto& self, auto&& field) {
        field("file", self.file);
        field("kind", self.kind, Key::Required);
        field("title", self.title);
        field("source", self.source, Key::Required);
        field("projectId", self.project_id, Key::Required);
        field("newVersionId", self.new_version_id, Key::Required);
        field("newVersion", self.new_version);
    }
};

struct UpdateCheck {
    std::vector<ContentUpdate> updates;
    /// A sentence to the player for each service that could not be asked, naming what it left unchecked.
    std::vector<std::string> unchecked;

    static void fields(auto& self, auto&& field) {
        field("updates", self.updates);
        field("unchecked", self.unchecked);
    }
};

/// A service that fails hides nothing that the other one found.
UpdateCheck check_updates(const InstanceId& instance);

/// Takes a snapshot, installs each update and answers a line for everything that did not work out. Reports
/// progress under the instance's id; the caller ends that task.
std::vector<std::string> install_updates(const InstanceId& instance,
                                         const std::vector<ContentUpdate>& updates);

}  // namespace qm::content
