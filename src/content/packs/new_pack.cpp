#include "content/packs/new_pack.h"

#include "base/text.h"
#include "core/language.h"
#include "game/loader_versions.h"

namespace qm::content {
namespace {

constexpr std::size_t names_in_a_toast = 5;

}  // namespace

NewPack::NewPack(Instance described) : unfinished_{std::move(described)}, progress_{instance().id} {}

void NewPack::download(std::vector<DownloadItem> items, DownloadHandle* handle) const {
    std::set<fs::path> targets;
    std::erase_if(items, [&](const DownloadItem& item) { return !targets.insert(item.path).second; });
    download_many(std::move(items), instance().id, handle);
}

void NewPack::install_each(const std::vector<std::optional<InstallItem>>& entries, std::string_view label) {
    std::set<std::string> listed;
    for (const auto& item : entries) {
        if (item) listed.insert(item->project);
    }
    for (std::size_t done = 0; const auto& item : entries) {
        progress_.report(label, done++, entries.size());
        if (item) install(*item, listed);
    }
}

void NewPack::install(const InstallItem& item, const std::set<std::string>& listed) {
    try {
        const auto report = install_silently(instance(), item, listed);
        for (const auto& problem : report.skipped) note_missing(split(problem, ":").front(), problem);
        for (const auto& [title, page] : report.manual)
            note_missing(title, "download it by hand from " + page);
    } catch (const std::exception& error) {
        note_missing(item.project.empty() ? item.version.value_or("?") : item.project, error_text(error));
    }
}

void NewPack::note_missing(std::string name, std::string_view reason) {
    pack_logger.warn("{}: {} was not installed: {}", instance().id, name, reason);
    if (std::ranges::find(missing_, name) == missing_.end()) missing_.push_back(std::move(name));
}

Instance NewPack::finish() const {
    if (missing_.empty()) return instance();
    auto names = missing_;
    if (names.size() > names_in_a_toast) {
        names.resize(names_in_a_toast);
        names.emplace_back("…");
    }
    const auto text = tr("{}: některé soubory se nepodařilo nainstalovat ({}): {}. Podrobnosti jsou v logu.",
                         "{}: some files couldn't be installed ({}): {}. The log has the details.",
                         instance().name, missing_.size(), join(names, ", "));
    emit_json_event("toast", Json{{"text", text}, {"kind", "error"}});
    return instance();
}

Instance describe_pack(std::string name, std::string game, std::string loader, std::string loader_version) {
    loader_version = game::with_game_in_front(loader, game, loader_version);
    return {.name = std::move(name),
            .icon = "modpack",
            .mc_version = std::move(game),
            .loader = std::move(loader),
            .loader_version = std::move(loader_version)};
}

}  // namespace qm::content
