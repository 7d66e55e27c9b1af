#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace qm::instances {

/// An id that is one plain folder name, so no path made from it leaves "instances". The instance need not
/// exist. Any text converts to it; one that is not such a name is refused as "Instance … doesn't exist".
class InstanceId {
public:
    InstanceId(std::string text);
    InstanceId(const char* text) : InstanceId{std::string{text}} {}

    const std::string& text() const { return text_; }
    auto operator<=>(const InstanceId&) const = default;

    static InstanceId from_json(const Json& value) { return qm::from_json<std::string>(value); }
    Json to_json() const { return text_; }

private:
    std::string text_;
};

/// One game installation, as "instance.json" and the pages have it. An empty text means "not set".
struct Instance {
    /// The name of its folder.
    std::string id;
    std::string name;
    /// As the pages spell it; "img:" and a file name for a picture in the instance's folder.
    std::string icon;
    std::string group;
    std::string mc_version;
    /// "vanilla", "fabric", "quilt", "forge" or "neoforge".
    std::string loader;
    std::string loader_version;
    /// The version id under which game and loader were installed.
    std::string installed_id;
    /// Like `width` and `height`, overrides the setting.
    std::optional<std::uint32_t> ram_mb;
    std::string java_path;
    std::string jvm_args;
    std::optional<std::uint32_t> width;
    std::optional<std::uint32_t> height;
    /// Both in Unix seconds; never played is 0.
    std::int64_t created = 0;
    std::int64_t last_played = 0;
    std::uint64_t playtime_secs = 0;
    std::string template_name;
    /// The profile last saved or applied.
    std::string mod_profile;
    /// The file names of the mods that each profile switches on.
    std::map<std::string, std::vector<std::string>> mod_profiles;
    bool recording_mode = false;
    bool light_mode = false;
    bool no_quelmar_mod = false;

    bool operator==(const Instance&) const = default;
    bool loads_fabric_mods() const { return loader == "fabric" || loader == "quilt"; }

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("icon", self.icon);
        field("group", self.group);
        field("mcVersion", self.mc_version);
        field("loader", self.loader);
        field("loaderVersion", self.loader_version);
        field("installedId", self.installed_id);
        field("ramMb", self.ram_mb);
        field("javaPath", self.java_path);
        field("jvmArgs", self.jvm_args);
        field("width", self.width);
        field("height", self.height);
        field("created", self.created);
        field("lastPlayed", self.last_played);
        field("playtimeSecs", self.playtime_secs);
        field("template", self.template_name);
        field("modProfile", self.mod_profile);
        field("modProfiles", self.mod_profiles);
        field("recordingMode", self.recording_mode);
        field("lightMode", self.light_mode);
        field("noQuelmarMod", self.no_quelmar_mod);
    }
};

// These only name places; nothing is created.
fs::path instances_dir();
fs::path instance_dir(const InstanceId& id);
/// Where the game runs: the folder "minecraft" of the instance.
fs::path game_dir(const InstanceId& id);
fs::path instance_file(const InstanceId& id);
/// The record's lock, which a delete takes too. The instance's folder is written under it once the record is
/// known to be there, so that a write cannot bring a deleted instance's folder back; it comes before the
/// lock of any other record of the instance.
std::recursive_mutex& instance_lock(const InstanceId& id);

/// "Instance … doesn't exist": an id that names no instance, or one whose record cannot be read.
class MissingInstance : public Refusal {
public:
    using Refusal::Refusal;
};

/// Throws `MissingInstance`.
[[noreturn]] void refuse_missing_instance(std::string_view id);

/// The record's id is always the one asked for, whatever a file copied by hand says.
Instance load_instance(const InstanceId& id);

/// Replaces the whole record. To change an existing one, use `change_instance`.
void save_instance(const Instance& instance);

/// Reads, changes and writes the record under its lock, and answers it. If `change` throws, nothing is saved.
Instance change_instance(const InstanceId& id, const std::function<void(Instance&)>& change);

}  // namespace qm::instances
