#pragma once

#include "content/search.h"

namespace qm::content {

struct ProjectVersion {
    std::string id;
    std::string name;
    std::string version_number;
    std::vector<std::string> game_versions;
    std::vector<std::string> loaders;
    std::string date;
    /// "release", "beta" or "alpha".
    std::string kind;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("versionNumber", self.version_number);
        field("gameVersions", self.game_versions);
        field("loaders", self.loaders);
        field("date", self.date);
        field("kind", self.kind);
    }
};

struct ProjectDetails {
    SearchHit hit;
    /// A stranger's Markdown (Modrinth) or HTML (CurseForge), not cleaned in any way.
    std::string body;
    std::vector<std::string> gallery;
    /// Those that fit the instance.
    std::vector<ProjectVersion> versions;

    static void fields(auto& self, auto&& field) {
        field("hit", self.hit);
        field("body", self.body);
        field("gallery", self.gallery);
        field("versions", self.versions);
    }
};

/// Only the project itself must be had; its description, versions and author are left empty if they fail.
ProjectDetails project_details(const std::string& source, const std::string& id, ContentKind kind,
                               const InstanceId& instance);

}  // namespace qm::content
