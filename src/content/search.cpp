/*
 * Searches Modrinth or CurseForge for projects and gives both services' answers the same shape.
 * `search_projects` chooses the service, whose search function translates the request into that
 * service's query and each element of the reply into a `SearchHit`. Both share the page size and
 * one table of sort orders. The two `hit_of_` functions that the header declares also read project
 * objects obtained outside a search.
 */
#include "content/search.h"

#include <algorithm>
#include <limits>

#include "content/services/curseforge.h"
#include "content/services/modrinth.h"
#include "core/net/fetch.h"

namespace qm::content {
namespace {

// Text rather than a number, since it is used only as a query value.
constexpr auto page_size = "20";
/// CurseForge refuses to page beyond this.
constexpr std::uint64_t curseforge_reach = 10'000;
constexpr std::size_t curseforge_categories = 3;

// One order in both services' terms. `modrinth_index` is also the word that a request uses for it.
struct SortOrder {
    const char* modrinth_index;
    const char* curseforge_field;
};

// Looks the word up in the Modrinth column: "downloads" gives "downloads" and "6". "newest" and
// "updated" differ only on Modrinth, as both give "3" for CurseForge. An empty or unknown word
// falls back to relevance.
SortOrder sort_order(std::string_view sort) {
    constexpr SortOrder named[] = {{"newest", "3"}, {"updated", "3"}, {"downloads", "6"}};
    const auto found = std::ranges::find(named, sort, &SortOrder::modrinth_index);
    return found == std::end(named) ? SortOrder{"relevance", "2"} : *found;
}

/// Every group must hold, and one of a group's facets is enough.
std::string modrinth_facets(const SearchRequest& request) {
    // The outer list joins its groups with "and", an inner one its facets with "or". A mod search
    // for 1.20.1 on Quilt adds [versions:1.20.1] and [categories:quilt, categories:fabric] to this
    // first group.
    std::vector<std::vector<std::string>> groups{{fmt::format("project_type:{}", name_of(request.kind))}};
    if (!request.game_version.empty()) groups.push_back({"versions:" + request.game_version});
    // A loader that `modrinth_loaders` does not know yields an empty list, and then no group is
    // added.
    if (auto loaders = modrinth_loaders(request.loader);
        request.kind == ContentKind::Mod && !loaders.empty()) {
        for (auto& loader : loaders) loader.insert(0, "categories:");
        groups.push_back(std::move(loaders));
    }
    // Loaders and categories share the "categories:" prefix. A group of its own makes the category
    // hold in addition to the loader instead of being an alternative to it.
    if (!request.category.empty()) groups.push_back({"categories:" + request.category});
    return to_json_text(groups);
}

// A search result names some fields differently from a project object, so those are read again
// over what `hit_of_modrinth_project` filled in. The page's URL needs no correction, as it is made
// from the slug and the type.
SearchHit hit_of_modrinth_result(const Json& result) {
    auto hit = hit_of_modrinth_project(result);
    hit.id = text_at(result, "project_id");
    hit.author = text_at(result, "author");
    hit.updated = text_at(result, "date_modified");
    hit.categories = as_texts(json_at(result, "display_categories"));
    return hit;
}

SearchResult search_modrinth(const SearchRequest& request) {
    const auto reply = fetch_json(
        with_query(modrinth_address("/search"), {{"query", request.query},
                                                 {"facets", modrinth_facets(request)},
                                                 {"index", sort_order(request.sort).modrinth_index},
                                                 {"offset", std::to_string(request.offset)},
                                                 {"limit", page_size}}));
    SearchResult result{.total = as_unsigned(json_at(reply, "total_hits")).value_or(0)};
    for (const auto& hit : list_at(reply, "hits")) result.hits.push_back(hit_of_modrinth_result(hit));
    return result;
}

SearchResult search_curseforge(const SearchRequest& request) {
    const auto path = with_query("/mods/search", {{"gameId", "432"},
                                                  {"classId", std::to_string(curseforge_class(request.kind))},
                                                  {"searchFilter", request.query},
                                                  {"sortField", sort_order(request.sort).curseforge_field},
                                                  {"sortOrder", "desc"},
                                                  {"pageSize", page_size},
                                                  {"index", std::to_string(request.offset)}});
    // `path` already has its query, so the filters can simply be appended: each of them starts
    // with "&".
    const auto reply =
        curseforge_get(path + curseforge_filters(request.kind, request.game_version, request.loader));
    const auto total = as_unsigned(json_at(reply, "pagination", "totalCount")).value_or(0);
    // Caps the total at what can be paged to, so a count of 25000 is reported as 10000.
    SearchResult result{.total = std::min(total, curseforge_reach)};
    for (const auto& mod : list_at(reply, "data")) result.hits.push_back(hit_of_curseforge_mod(mod));
    return result;
}

/// CurseForge writes counts with a fraction.
std::uint64_t whole_count(const Json& value) {
    constexpr auto largest = std::numeric_limits<std::uint64_t>::max();
    // A missing or negative count becomes 0, as a negative one could not be converted to an
    // unsigned number.
    const auto count = std::max(as_number(value).value_or(0), 0.0);
    // Converting a double that does not fit is undefined, so the limit is checked first. As a
    // double, `largest` rounds up to 2^64, which itself does not fit, hence `>=` and not `>`. A
    // count of 1234.7 becomes 1234.
    return count >= static_cast<double>(largest) ? largest : static_cast<std::uint64_t>(count);
}

}  // namespace

SearchResult search_projects(const SearchRequest& request) {
    return request.source == curseforge_source ? search_curseforge(request) : search_modrinth(request);
}

SearchHit hit_of_modrinth_project(const Json& project) {
    // The type is the first part of the page's path, so a project without one still gets a path
    // such as mod/some-slug.
    const auto type = as_text(json_at(project, "project_type")).value_or("mod");
    const auto slug = text_at(project, "slug");
    return {.source = std::string{modrinth_source},
            .id = text_at(project, "id"),
            .slug = slug,
            .title = text_at(project, "title"),
            .description = text_at(project, "description"),
            .icon_url = text_at(project, "icon_url"),
            .downloads = as_unsigned(json_at(project, "downloads")).value_or(0),
            .updated = text_at(project, "updated"),
            .categories = as_texts(json_at(project, "categories")),
            .url = fmt::format("https://modrinth.com/{}/{}", type, slug)};
}

SearchHit hit_of_curseforge_mod(const Json& mod) {
    SearchHit hit{.source = std::string{curseforge_source},
                  .id = curseforge_id(json_at(mod, "id")),
                  .slug = text_at(mod, "slug"),
                  .title = text_at(mod, "name"),
                  .description = text_at(mod, "summary"),
                  .author = text_at(mod, "authors", 0, "name"),
                  .icon_url = text_at(mod, "logo", "thumbnailUrl"),
                  .downloads = whole_count(json_at(mod, "downloadCount")),
                  .updated = text_at(mod, "dateModified"),
                  .url = text_at(mod, "links", "websiteUrl")};
    for (const auto& category : list_at(mod, "categories")) {
        const auto name = as_text(json_at(category, "name"));
        // Keeps the first three names in the service's order. A category without a name does not
        // use up a place.
        if (name && hit.categories.size() < curseforge_categories) hit.categories.push_back(*name);
    }
    return hit;
}

}  // namespace qm::content
