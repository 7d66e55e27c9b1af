#pragma once

#include "content/kinds.h"

namespace qm::content {

/// A project of either service, as the pages show it.
struct SearchHit {
    std::string source;
    std::string id;
    std::string slug;
    std::string title;
    std::string description;
    std::string author;
    std::string icon_url;
    std::uint64_t downloads = 0;
    /// As the service writes the time.
    std::string updated;
    std::vector<std::string> categories;
    /// Its page on the service's web site.
    std::string url;

    static void fields(auto& self, auto&& field) {
        field("source", self.source);
        field("id", self.id);
        field("slug", self.slug);
        field("title", self.title);
        field("description", self.description);
        field("author", self.author);
        field("iconUrl", self.icon_url);
        field("downloads", self.downloads);
        field("updated", self.updated);
        field("categories", self.categories);
        field("url", self.url);
    }
};

/// An empty text is no filter.
struct SearchRequest {
    /// "curseforge"; anything else is Modrinth.
    std::string source;
    std::string query;
    ContentKind kind = ContentKind::Mod;
    std::string game_version;
    /// Only narrows a search for mods.
    std::string loader;
    /// "newest", "updated" or "downloads"; anything else sorts by relevance.
    std::string sort;
    std::uint32_t offset = 0;
    /// Only narrows a search on Modrinth.
    std::string category;
};

struct SearchResult {
    /// At most 20.
    std::vector<SearchHit> hits;
    std::uint64_t total = 0;

    static void fields(auto& self, auto&& field) {
        field("hits", self.hits);
        field("total", self.total);
    }
};

SearchResult search_projects(const SearchRequest& request);

/// Modrinth's project object names no author.
SearchHit hit_of_modrinth_project(const Json& project);
SearchHit hit_of_curseforge_mod(const Json& mod);

}  // namespace qm::content
