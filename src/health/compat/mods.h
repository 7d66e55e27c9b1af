#pragma once

#include <functional>
#include <map>

#include "health/game_files.h"

// What mods say about themselves in "fabric.mod.json". Archives nested in a mod are not opened.
namespace qm::health {

/// Version ranges by the id of the other mod.
using Declarations = std::map<std::string, Texts>;

constexpr std::string_view unknown_version = "0";

struct ModMeta {
    std::string id;
    std::string version;
    /// Further ids that it answers to.
    Texts provides;
    Declarations depends;
    Declarations breaks;
    /// The archive's name.
    std::string file;
};

/// Every mod under its id, and under each alias that is not otherwise taken.
using ModMap = std::map<std::string, ModMeta>;

/// Nothing for whatever is not an archive with readable metadata.
std::optional<ModMeta> read_mod_metadata(const fs::path& archive);

/// `read` of each switched-on archive in the mods folder, a few at a time, in the order of the folder.
std::vector<ModMeta> read_each_mod(const InstanceId& instance,
                                   const std::function<std::optional<ModMeta>(const fs::path&)>& read);

/// One record for each mod that is switched on, by file name, duplicates included.
std::vector<ModMeta> read_mods(const InstanceId& instance);

/// Of two files with one id, the later name counts.
ModMap scan_mods(const InstanceId& instance);

/// The ids that more than one file has, with those files in their order.
std::map<std::string, std::vector<ModMeta>> duplicated_mods(const std::vector<ModMeta>& mods);

}  // namespace qm::health
