#include "content/tracked.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "core/json_files.h"
#include "core/logger.h"

namespace qm::content {
namespace {

constexpr Logger logger{"quelmar_client_lib::content"};

void drop_unsafe_keys(TrackedFiles& files) {
    std::erase_if(files, [](const auto& entry) { return !content_file_at(entry.first); });
}

/// A file that cannot be checked, as in a folder that can be listed but not searched, is not gone.
bool is_known_absent(const fs::path& file) {
    std::error_code error;
    const bool present = fs::exists(file, error);
    if (error) logger.warn("{} cannot be checked, its entry stays: {}", to_text(file), error.message());
    return !present && !error;
}

/// The keys whose file is known to be absent, on or off.
std::set<std::string> gone_keys(const InstanceId& instance, const TrackedFiles& record) {
    const auto game_folder = instances::game_dir(instance);
    std::set<std::string> gone;
    for (const auto& [key, tracked] : record) {
        if (is_known_absent(game_folder / to_path(key)) &&
            is_known_absent(game_folder / to_path(switched_name(key, false))))
            gone.insert(key);
    }
    return gone;
}

/// The record in `file`, or nothing when it cannot be understood; then a copy of it is kept beside
/// `kept_beside`, since the file itself is about to be replaced.
TrackedFiles readable_record(const fs::path& file, const fs::path& kept_beside) {
    TrackedFiles record;
    if (!read_if_present(file, [&](const Json& value) { record = from_json<TrackedFiles>(value); })) {
        if (file != kept_beside) replace_with_copy(file, kept_beside, Flush::Yes);
        keep_unreadable_copy(kept_beside);
        return {};
    }
    drop_unsafe_keys(record);
    return record;
}

TrackedFiles readable_record(const fs::path& file) {
    return readable_record(file, file);
}

}  // namespace

bool is_mod_key(std::string_view key) {
    const auto file = content_file_at(key);
    return file && file->kind == ContentKind::Mod;
}

std::string tracked_key(ContentKind kind, std::string_view file_name) {
    return fmt::format("{}/{}", kind_folder(kind), base_name(file_name));
}

std::optional<ContentFile> content_file_at(std::string_view path) {
    const auto parts = split(path, "/");
    if (parts.size() != 2 || !is_plain_name(base_name(parts[1]))) return std::nullopt;
    const auto kind = kind_of_folder(parts[0]);
    if (!kind) return std::nullopt;
    return ContentFile{*kind, parts[1]};
}

fs::path tracked_path(const InstanceId& instance) {
    return instances::game_dir(instance) / ".quelmar" / "content.json";
}

TrackedFiles load_tracked(const InstanceId& instance) {
    auto files = Store<TrackedFiles>{tracked_path(instance)}.load();
    drop_unsafe_keys(files);
    return files;
}

TrackedFiles read_tracked_strictly(const InstanceId& instance) {
    const auto file = tracked_path(instance);
    // `fs::exists` throws for a record that is there but out of reach, which is no absent record.
    auto files = fs::exists(file) ? from_json<TrackedFiles>(read_file_checked(file)) : TrackedFiles{};
    drop_unsafe_keys(files);
    return files;
}

void change_tracked(const InstanceId& instance, const std::function<void(TrackedFiles&)>& change) {
    // The instance's lock before the record's, as everywhere. A record written after a delete would bring the
    // instance's folder back, unlisted and under its id.
    const std::lock_guard instance_held{instances::instance_lock(instance)};
    if (!is_file(instances::instance_file(instance))) instances::refuse_missing_instance(instance.text());
    Store<TrackedFiles>{tracked_path(instance)}.update([&](TrackedFiles& files) {
        drop_unsafe_keys(files);
        change(files);
    });
}

void prune_tracked_entries(const InstanceId& instance) {
    const auto file = tracked_path(instance);
    try {
        // Not `load_tracked`, which takes a record that cannot be read for an empty one: the log tells of it.
        const auto seen_gone = gone_keys(instance, read_tracked_strictly(instance));
        if (seen_gone.empty()) return;
        // An install places its file and writes its entry under the record's lock, and may have done so since
        // the look above. So only what is still gone under that lock goes; none of it warned the first time.
        const std::lock_guard instance_held{instances::instance_lock(instance)};
        const std::lock_guard lock{store_lock(file)};
        auto record = read_tracked_strictly(instance);
        std::erase_if(record, [&](const auto& entry) { return !seen_gone.contains(entry.first); });
        const auto gone = gone_keys(instance, record);
        if (gone.empty()) return;
        change_tracked(instance, [&](TrackedFiles& stored) {
            std::erase_if(stored, [&](const auto& entry) { return gone.contains(entry.first); });
        });
    } catch (const std::exception& error) {
        logger.warn("{} was left as it is: {}", to_text(file), error_text(error));
    }
}

TrackedFiles tracked_in_use(const InstanceId& instance) {
    auto record = load_tracked(instance);
    const auto game_folder = instances::game_dir(instance);
    std::erase_if(record,
                  [&](const auto& entry) { return is_known_absent(game_folder / to_path(entry.first)); });
    return record;
}

std::set<std::string> tracked_project_ids(const InstanceId& instance) {
    const auto record = load_tracked(instance);
    const auto gone = gone_keys(instance, record);
    std::set<std::string> ids;
    for (const auto& [key, tracked] : record) {
        if (!gone.contains(key)) ids.insert(tracked.project_id);
    }
    return ids;
}

void settle_restored_record(const fs::path& archived, const fs::path& current) {
    auto settled = readable_record(archived);
    std::erase_if(settled, [](const auto& entry) { return !is_mod_key(entry.first); });
    for (const auto& [key, entry] : readable_record(current, archived)) {
        if (!is_mod_key(key)) settled[key] = entry;
    }
    write_json(archived, to_json(settled));
}

}  // namespace qm::content
