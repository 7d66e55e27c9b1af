#include "instances/store.h"

#include <algorithm>
#include <array>

#include "base/files.h"
#include "base/removal.h"
#include "base/text.h"
#include "core/instance_work.h"
#include "core/json_files.h"
#include "core/language.h"
#include "instances/listing.h"
#include "instances/worlds.h"
#include "platform/disk.h"

namespace qm::instances {
namespace {

constexpr std::array game_folders{"mods", "resourcepacks", "shaderpacks", "saves", "config", "screenshots"};

/// Held from choosing an id until its folder exists, so that two creations never meet in one folder.
std::recursive_mutex new_id_lock;

constexpr std::string_view note_kind = "install";

std::string id_from_name(std::string_view name) {
    std::string id;
    // The one capital whose lower case is two characters: i and a combining dot.
    for (const auto character : to_code_points(to_lower(replace_all(name, "İ", "i\u0307")))) {
        const auto ascii = character < 0x80 ? static_cast<char>(character) : '-';
        id += is_ascii_alnum(ascii) ? ascii : '-';
    }
    id.erase(id.find_last_not_of('-') + 1);
    id.erase(0, id.find_first_not_of('-'));
    return id.empty() ? "instance" : id;
}

bool is_real_folder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

bool has_same_game(const Instance& a, const Instance& b) {
    return a.mc_version == b.mc_version && a.loader == b.loader && a.loader_version == b.loader_version;
}

/// Lower-case letters, digits and "-" made from the name, numbered if that folder exists. Creates nothing.
std::string unique_instance_id(std::string_view name) {
    const auto base = id_from_name(name);
    auto id = base;
    for (int number = 2; path_exists(instance_dir(id)); ++number) id = fmt::format("{}-{}", base, number);
    return id;
}

}  // namespace

Instance init_instance(Instance instance, InstanceWork* work) {
    const std::lock_guard lock{new_id_lock};
    instance.id = unique_instance_id(instance.name);
    if (work) work->attach(instance.id);
    instance.created = unix_seconds();
    if (instance.loader.empty()) instance.loader = "vanilla";
    for (const auto* folder : game_folders) fs::create_directories(game_dir(instance.id) / folder);
    save_instance(instance);
    return instance;
}

UnfinishedInstance::UnfinishedInstance(Instance draft, InstanceWork* work) {
    const std::lock_guard lock{new_id_lock};
    note_.emplace(note_kind, unique_instance_id(draft.name));
    record_ = init_instance(std::move(draft), work);
}

void remove_interrupted_instances() {
    settle_work_notes(note_kind, [](const Json& note) {
        const auto id = from_json<InstanceId>(note);
        const bool was_played = Store<Instance>{instance_file(id)}.load().last_played != 0;
        if (!was_played && list_folder(saves_dir(id)).empty()) remove_instance_dir(id.text());
    });
}

std::vector<Instance> load_all_instances() {
    std::vector<Instance> instances;
    for (const auto& entry : list_folder_quietly(instances_dir())) {
        try {
            if (!is_staged(entry)) instances.push_back(load_instance(file_name_of(entry)));
        } catch (const ErrorChain&) {
            // A broken instance must not hide the others.
        }
    }
    std::ranges::stable_sort(instances, std::greater{}, [](const Instance& instance) {
        return std::max(instance.created, instance.last_played);
    });
    return instances;
}

Instance update_instance(const Instance& edited) {
    if (is_blank(edited.name)) throw Refusal{tr("Zadej název instance", "Enter a name for the instance")};
    return change_instance(edited.id, [&](Instance& stored) {
        auto updated = edited;
        updated.installed_id = has_same_game(stored, edited) ? stored.installed_id : "";
        updated.created = stored.created;
        updated.last_played = stored.last_played;
        updated.playtime_secs = stored.playtime_secs;
        updated.template_name = stored.template_name;
        updated.mod_profile = stored.mod_profile;
        updated.mod_profiles = stored.mod_profiles;
        stored = std::move(updated);
    });
}

Instance duplicate_instance(const InstanceId& id) {
    auto copy = load_instance(id);
    copy.name += " (kopie)";
    copy.created = unix_seconds();
    copy.last_played = 0;
    copy.playtime_secs = 0;

    // Copying can take minutes, so the id is chosen only afterwards and the folder is renamed by hand.
    const StagedFolder staged{instance_dir(id)};
    copy_dir_all(instance_dir(id), staged.path());
    flush_tree(staged.path());

    const std::lock_guard lock{new_id_lock};
    copy.id = unique_instance_id(copy.name);
    write_json(staged.path() / instance_file(id).filename(), to_json(copy));
    fs::rename(staged.path(), instance_dir(copy.id));
    return copy;
}

void remove_instance_dir(const std::string& id) {
    if (!is_plain_name(id)) return;
    // Under the lock, so that a change in flight cannot bring the record back.
    const std::lock_guard lock{instance_lock(id)};
    remove_tree(instance_dir(id));
}

fs::path instance_path(const InstanceId& id, const std::optional<std::string>& sub) {
    const auto relative = replace_all(sub.value_or(""), "\\", "/");
    if (!relative.empty() && !is_plain_relative_path(relative)) refuse_missing_instance(id.text());
    const auto folder = relative.empty() ? game_dir(id) : descendant_path(game_dir(id), relative);
    // A folder made for a deleted instance would bring it back, unlisted and under its id.
    const std::lock_guard lock{instance_lock(id)};
    if (!is_file(instance_file(id))) refuse_missing_instance(id.text());
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

void copy_dir_all(const fs::path& source, const fs::path& target) {
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator{source}) {
        const auto copy = target / entry.path().filename();
        if (entry.is_symlink() || platform::is_junction(entry)) {
            // What it points at may lie outside, or nowhere; the copy points at the same place.
            fs::remove(copy);
            platform::copy_link(entry, copy);
            continue;
        }
        if (is_real_folder(entry)) {
            copy_dir_all(entry, copy);
            continue;
        }
        with_context(tr("Soubor {} nelze zkopírovat", "Couldn't copy the file {}", to_text(entry.path())),
                     [&] { replace_with_copy(entry, copy); });
        // Worlds and screenshots are listed by these times.
        std::error_code ignored;
        fs::last_write_time(copy, entry.last_write_time(), ignored);
    }
}

void copy_into_game_dir(const fs::path& source, const InstanceId& id) {
    if (!is_real_folder(source)) return;
    // Under the lock that a delete takes, so that the copy cannot bring a deleted instance's folder back.
    const std::lock_guard lock{instance_lock(id)};
    if (!is_file(instance_file(id))) refuse_missing_instance(id.text());
    copy_dir_all(source, game_dir(id));
}

}  // namespace qm::instances
