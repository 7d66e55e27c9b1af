/*
 * Carries a pack import from the described instance to the finished one. The constructor sets up
 * the instance, then files arrive either together through the bulk download or project by project,
 * and `finish` reports what is missing. A project that fails ends up in that shared list and the
 * rest go on, whereas an error in the bulk download reaches the caller.
 */
#include "content/packs/new_pack.h"

#include "base/files.h"
#include "base/removal.h"
#include "base/text.h"
#include "core/json_files.h"
#include "game/loader_versions.h"

namespace qm::content {

// Relies on the members' order in the class: the instance takes a pointer to `work_`, and
// `progress_` reads the id from the instance, so each must be built after the one it uses.
NewPack::NewPack(Instance described) : unfinished_{std::move(described), &work_}, progress_{instance().id} {}

void NewPack::download(std::vector<DownloadItem> items, DownloadHandle* handle) const {
    std::set<fs::path> targets;
    // `insert` answers false for a path already seen: of paths a, b, a the last item goes.
    std::erase_if(items, [&](const DownloadItem& item) { return !targets.insert(item.path).second; });
    download_many(std::move(items), instance().id, handle);
    // Nothing lets a delete in meanwhile; should one come by another road, the downloads must not be what
    // keeps the deleted instance's folder and its id.
    const auto& id = instance().id;
    const std::lock_guard held{instances::instance_lock(id)};
    // The instance's own file is the sign that it still exists. The lock is held from this check
    // through the removal.
    if (is_file(instances::instance_file(id))) return;
    remove_tree(instances::instance_dir(id));
    instances::refuse_missing_instance(id);
}

void NewPack::install_each(const std::vector<std::optional<InstallItem>>& entries, std::string_view label) {
    // Gathered in full before the first install, so that an early project's dependency is
    // recognised even if it is listed later.
    std::set<std::string> listed;
    for (const auto& item : entries) {
        if (item) listed.insert(item->project);
    }
    for (std::size_t done = 0; const auto& item : entries) {
        // Reports what is done before each entry: three entries give 0, 1 and 2 of 3.
        progress_.report(label, done++, entries.size());
        if (item) install(*item, listed);
    }
}

void NewPack::install(const InstallItem& item, const std::set<std::string>& listed) {
    try {
        const auto report = install_silently(instance(), item, listed);
        // The part before the first colon serves as the name, and the whole text as the reason.
        for (const auto& problem : report.skipped) note_missing(split(problem, ":").front(), problem);
        for (const auto& [title, page] : report.manual)
            note_missing(title, "download it by hand from " + page);
    } catch (const std::exception& error) {
        note_missing(item.project.empty() ? item.version.value_or("?") : item.project, error_text(error));
    }
}

void NewPack::note_missing(std::string name, std::string_view reason) {
    missing_.note(instance(), std::move(name), reason);
}

Instance NewPack::finish() const {
    missing_.tell(instance());
    return instance();
}

Instance describe_pack(std::string name, std::string game, std::string loader, std::string loader_version) {
    // Must come before the moves below, which empty `loader` and `game`.
    loader_version = game::with_game_in_front(loader, game, loader_version);
    return {.name = std::move(name),
            .icon = "modpack",
            .mc_version = std::move(game),
            .loader = std::move(loader),
            .loader_version = std::move(loader_version)};
}

}  // namespace qm::content
