#include "app/commands/areas.h"
#include "content/details.h"
#include "content/install.h"
#include "content/installed.h"
#include "content/or_empty.h"
#include "content/profiles.h"
#include "content/updates.h"
#include "core/instance_work.h"
#include "health/compat/fixer.h"

namespace qm::app {
namespace {

using namespace content;
using Text = const std::string&;
using MaybeText = const std::optional<std::string>&;

SearchResult search_content(Text source, Text query, Text kind, Text game_version, Text loader, Text sort,
                            std::uint32_t offset, MaybeText category) {
    return search_projects(
        {source, query, kind_named(kind), game_version, loader, sort, offset, category.value_or("")});
}

ProjectDetails details_of(Text source, Text id, Text kind, const InstanceId& instance) {
    return project_details(source, id, kind_named(kind), instance);
}

InstallReport install_content(const InstanceId& instance, Text source, Text project, Text kind,
                              MaybeText version) {
    const InstanceWork work{instance.text(), content_install_work};
    return install_content_items(instance, {source, project, kind_named(kind), version});
}

/// The pages name a file's kind by any text.
template <class... Rest>
auto on_file(void (*action)(const InstanceId&, ContentKind, Text, Rest...)) {
    return [action](const InstanceId& instance, Text kind, Text file, Rest... rest) {
        action(instance, kind_named(kind), file, rest...);
    };
}

std::vector<std::string> apply_updates(const InstanceId& instance,
                                       const std::vector<ContentUpdate>& updates) {
    const InstanceWork work{instance.text(), content_update_work};
    const ProgressTask progress{instance.text()};
    auto problems = install_updates(instance, updates);
    const auto fix = or_empty([&] { return health::fix_mod_compat(instance); });
    for (const auto& conflict : fix.remaining) problems.push_back(conflict.text);
    return problems;
}

std::size_t add_files(const InstanceId& instance, const std::vector<fs::path>& paths) {
    const InstanceWork work{instance.text(), content_install_work};
    return add_local_files(instance, paths);
}

}  // namespace

void add_content_commands(CommandTable& table) {
    table.task("search_content",
               {"source", "query", "kind", "gameVersion", "loader", "sort", "offset", "category"},
               search_content);
    table.task("project_details", {"source", "id", "kind", "instance"}, details_of);
    table.task("install_content", {"instance", "source", "project", "kind", "version"}, install_content);

    table.task("list_content", {"instance"}, list_installed_content);
    table.serial("toggle_content", {"instance", "kind", "file", "enabled"}, on_file(set_content_enabled));
    table.serial("remove_content", {"instance", "kind", "file"}, on_file(remove_content));
    table.serial("set_pinned", {"instance", "kind", "file", "pinned"}, on_file(set_pinned));
    table.task("add_local_files", {"instance", "paths"}, add_files);

    table.task("save_mod_profile", {"instance", "name"}, save_mod_profile);
    table.task("apply_mod_profile", {"instance", "name"}, apply_mod_profile);
    table.serial("delete_mod_profile", {"instance", "name"}, delete_mod_profile);

    table.task("check_updates", {"instance"}, check_updates);
    table.task("apply_updates", {"instance", "updates"}, apply_updates);
}

}  // namespace qm::app
