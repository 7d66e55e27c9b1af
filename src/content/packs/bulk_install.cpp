/*
 * Installs a pack's files as one batch: looks up the named versions and their projects, plans a
 * target path for each file, downloads them together and records those that reached the disk.
 * Items that couldn't be planned or didn't arrive are handed back, followed by required projects
 * that neither the record nor those items cover. An ErrorChain from the download is only logged,
 * because the later look at the disk settles each file's outcome.
 */
#include "content/packs/bulk_install.h"

#include "base/files.h"
#include "content/services/modrinth.h"

namespace qm::content {
namespace {

constexpr Logger logger{"quelmar_client_lib::content"};

// The item and version are references into the caller's list and the fetched versions, so a plan
// must not outlive either.
struct PlannedFile {
    const InstallItem& item;
    const ModrinthVersion& version;
    ContentFile file;
    DownloadItem download;
};

std::optional<PlannedFile> plan_file(const InstanceId& instance, const InstallItem& item,
                                     const ModrinthVersions& versions) {
    const auto version = versions.find(*item.version);
    const auto* remote = version == versions.end() ? nullptr : version->second.main_file();
    if (!remote) return std::nullopt;
    const auto name = remote->name_or("mod.jar");
    // The name comes from the service and becomes the last part of a path, so one that isn't
    // plain, or that starts with a dot, leaves the item unplanned.
    if (!is_plain_name(name) || name.starts_with('.')) return std::nullopt;
    return PlannedFile{item,
                       version->second,
                       {item.kind, name},
                       remote->download_to(child_path(kind_dir(instance, item.kind), name))};
}

void download_what_comes(const NewPack& pack, const std::vector<PlannedFile>& planned) {
    std::vector<DownloadItem> downloads;
    for (const auto& file : planned) downloads.push_back(file.download);
    try {
        pack.download(std::move(downloads));
    } catch (const ErrorChain& error) {
        logger.warn("modpack: some downloads failed: {}", error.what());
    }
}

}  // namespace

std::vector<InstallItem> install_pack_files(const NewPack& pack, const std::vector<InstallItem>& items) {
    if (items.empty()) return {};
    const auto& instance = pack.instance().id;
    std::vector<std::string> ids;
    // Each item must name its version: value() throws on one that doesn't, while plan_file
    // dereferences it unchecked.
    for (const auto& item : items) ids.push_back(item.version.value());
    const auto versions = fetch_modrinth_versions(ids, OnFailure::Throw);
    const auto projects = fetch_modrinth_projects_of(versions);

    std::vector<InstallItem> left;
    std::vector<PlannedFile> planned;
    for (const auto& item : items) {
        if (auto file = plan_file(instance, item, versions)) {
            planned.push_back(std::move(*file));
        } else {
            left.push_back(item);
        }
    }
    download_what_comes(pack, planned);

    std::set<std::string> lacking;
    change_tracked(instance, [&](TrackedFiles& record) {
        for (const auto& [item, version, file, download] : planned) {
            if (!is_file(download.path)) {
                left.push_back(item);
                continue;
            }
            record[tracked_key(file.kind, file.name)] = tracked_from_modrinth(file, version, projects);
            for (const auto& dependency : version.required) lacking.insert(dependency.project_id);
        }
        // Runs after the loop, when the record holds both earlier content and this batch. If A
        // requires B and both have just arrived, B is dropped here whichever came first.
        for (const auto& [key, tracked] : record) lacking.erase(tracked.project_id);
    });

    // What gets a second try keeps the version that the pack names.
    for (const auto& item : left) lacking.erase(item.project);
    lacking.erase("");
    for (const auto& project : lacking) left.push_back({std::string{modrinth_source}, project});
    return left;
}

}  // namespace qm::content
