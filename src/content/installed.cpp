#include "content/installed.h"

#include <algorithm>

#include "base/files.h"
#include "base/removal.h"
#include "base/tasks.h"
#include "base/text.h"
#include "base/zip_reader.h"
#include "content/mod_label.h"
#include "content/or_empty.h"
#include "content/placement.h"
#include "content/tracked.h"
#include "core/json_files.h"
#include "core/language.h"
#include "core/staging.h"
#include "instances/instance.h"
#include "instances/listing.h"

namespace qm::content {
namespace {

constexpr std::size_t archives_at_a_time = 8;

/// Resource packs and shaders may also lie unpacked.
bool is_content(const fs::path& path, ContentKind kind) {
    const auto name = base_name(file_name_of(path));
    if (name.ends_with(".jar") || name.ends_with(".zip")) return true;
    return kind != ContentKind::Mod && is_folder(path) && !is_staged(path);
}

/// "a.zip.zip" is shown as "a".
std::string without_every(std::string_view name, std::string_view suffix) {
    while (!suffix.empty() && name.ends_with(suffix)) name.remove_suffix(suffix.size());
    return std::string{name};
}

ModLabel label_of_file(const fs::path& path, ContentKind kind) {
    const auto name = base_name(file_name_of(path));
    if (kind != ContentKind::Mod) return {without_every(name, ".zip")};
    return read_mod_label(path).value_or(ModLabel{without_every(name, ".jar")});
}

ContentEntry describe(const fs::path& path, ContentKind kind, const TrackedFiles& record) {
    const auto file = file_name_of(path);
    const auto recorded = record.find(tracked_key(kind, file));
    const auto tracked = recorded == record.end() ? Tracked{} : recorded->second;
    const auto label =
        tracked.title.empty() ? label_of_file(path, kind) : ModLabel{tracked.title, tracked.version_number};
    return {.file = file,
            .kind = kind,
            .enabled = !is_switched_off(file),
            .title = label.title,
            .version = label.version,
            .icon_url = tracked.icon_url,
            .source = tracked.source,
            .project_id = tracked.project_id,
            .size = size_of_file(path).value_or(0),
            .pinned = tracked.pinned};
}

bool holds_shaders(const fs::path& archive) {
    return std::ranges::any_of(or_empty([&] { return ZipReader{archive}.entries(); }),
                               [](const ZipEntry& entry) { return entry.name.starts_with("shaders/"); });
}

std::optional<ContentKind> kind_of_local_file(const fs::path& path) {
    const auto extension = extension_of(path);
    if (extension == "jar") return ContentKind::Mod;
    if (extension != "zip") return std::nullopt;
    return holds_shaders(path) ? ContentKind::Shader : ContentKind::ResourcePack;
}

}  // namespace

std::vector<ContentEntry> list_installed_content(const InstanceId& instance) {
    std::vector<std::pair<fs::path, ContentKind>> files;
    for (const auto kind : game_kinds) {
        for (const auto& entry : instances::list_folder_quietly(kind_dir(instance, kind))) {
            if (is_content(entry, kind)) files.emplace_back(entry, kind);
        }
    }
    const auto record = load_tracked(instance);
    std::vector<ContentEntry> entries(files.size());
    parallel_for(files.size(), archives_at_a_time, [&](std::size_t index) {
        entries[index] = describe(files[index].first, files[index].second, record);
    });
    std::ranges::stable_sort(entries, {}, [](const ContentEntry& entry) { return to_lower(entry.title); });
    return entries;
}

void set_content_enabled(const InstanceId& instance, ContentKind kind, const std::string& file,
                         bool enabled) {
    const auto folder = kind_dir(instance, kind);
    // A name may carry the suffix more than once.
    const auto from =
        child_path(folder, is_switched_off(file) == enabled ? file : switched_name(file, !enabled));
    const auto to = child_path(folder, switched_name(file, enabled));
    // The record's clean-up looks for a file and then for its switched twin under this lock: a switch between
    // the two looks would cost the entry of a file that is there.
    const std::lock_guard record_held{store_lock(tracked_path(instance))};
    if (!path_exists(from)) return;
    if (path_exists(to)) {
        throw Refusal{tr("Soubor {} už existuje — nejdřív jeden z nich smaž",
                         "{} already exists — delete one of the two first", file_name_of(to))};
    }
    fs::rename(from, to);
}

void remove_content(const InstanceId& instance, ContentKind kind, const std::string& file) {
    // A replacement that lands meanwhile finds the file and its entry both there or both gone. The instance's
    // lock before the record's, as everywhere: the record's writer takes it too.
    const std::lock_guard instance_held{instances::instance_lock(instance)};
    const std::lock_guard record_held{store_lock(tracked_path(instance))};
    remove_tree(child_path(kind_dir(instance, kind), file));
    change_tracked(instance, [&](TrackedFiles& record) { record.erase(tracked_key(kind, file)); });
}

void set_pinned(const InstanceId& instance, ContentKind kind, const std::string& file, bool pinned) {
    change_tracked(instance, [&](TrackedFiles& record) {
        const auto entry = record.find(tracked_key(kind, file));
        if (entry != record.end()) entry->second.pinned = pinned;
    });
}

std::size_t add_local_files(const InstanceId& instance, const std::vector<fs::path>& paths) {
    std::size_t added = 0;
    for (const auto& path : paths) {
        if (!path.has_filename() || path.filename() == "..") fail("bad path");
        const auto kind = kind_of_local_file(path);
        if (!kind) continue;
        // The copy is made beside its target first, so a file that is dropped onto itself comes to no harm.
        const auto target = kind_dir(instance, *kind) / path.filename();
        make_parent_folder(target);
        StagedFile copy{target};
        fs::copy_file(path, copy.path());
        {
            // Not in a deleted instance, whose folder it would bring back, unlisted and under its id.
            const std::lock_guard instance_held{instances::instance_lock(instance)};
            if (!is_file(instances::instance_file(instance))) {
                remove_quietly(copy.path());
                remove_empty_folders(target.parent_path());
                instances::refuse_missing_instance(instance.text());
            }
            copy.commit(Flush::No);
        }
        ++added;
    }
    if (added == 0) {
        throw ErrorChain{
            tr("Podporované jsou jen soubory .jar a .zip", "Only .jar and .zip files are supported")};
    }
    return added;
}

}  // namespace qm::content
