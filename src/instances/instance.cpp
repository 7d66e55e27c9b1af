/*
 * Keeps each instance's record as a JSON file in the instance's own folder, and derives the paths
 * from a checked id. A change runs load_instance, the callback and save_instance in turn; a record
 * that can't be loaded throws before anything is written, so a change never creates an instance.
 */
#include "instances/instance.h"

#include "core/data_dir.h"
#include "core/json_files.h"
#include "core/language.h"

namespace qm::instances {
namespace {

Json read_record(const InstanceId& id) {
    try {
        return read_file_checked(instance_file(id));
    } catch (const ErrorChain&) {
        refuse_missing_instance(id.text());
    }
}

}  // namespace

InstanceId::InstanceId(std::string text) : text_{std::move(text)} {
    if (!is_plain_name(text_)) refuse_missing_instance(text_);
}

fs::path instances_dir() {
    return data_dir() / "instances";
}

fs::path instance_dir(const InstanceId& id) {
    return child_path(instances_dir(), id.text());
}

fs::path game_dir(const InstanceId& id) {
    return instance_dir(id) / "minecraft";
}

fs::path instance_file(const InstanceId& id) {
    return instance_dir(id) / "instance.json";
}

std::recursive_mutex& instance_lock(const InstanceId& id) {
    return store_lock(instance_file(id));
}

void refuse_missing_instance(std::string_view id) {
    throw MissingInstance{tr("Instance {} neexistuje", "Instance {} doesn't exist", id)};
}

Instance load_instance(const InstanceId& id) {
    auto instance = from_json<Instance>(read_record(id));
    instance.id = id.text();
    return instance;
}

void save_instance(const Instance& instance) {
    // The id is plain text here; converting it to InstanceId throws before any folder is made if
    // it isn't a plain name.
    const std::lock_guard lock{instance_lock(instance.id)};
    fs::create_directories(game_dir(instance.id));
    write_json(instance_file(instance.id), to_json(instance));
}

Instance change_instance(const InstanceId& id, const std::function<void(Instance&)>& change) {
    // Held from read to write, so that no other change is lost in between; save_instance takes it
    // again, hence the recursive mutex.
    const std::lock_guard lock{instance_lock(id)};
    auto instance = load_instance(id);
    change(instance);
    save_instance(instance);
    return instance;
}

}  // namespace qm::instances
