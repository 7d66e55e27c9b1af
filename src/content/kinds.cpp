/*
 * Maps each content kind to its folder inside an instance's game directory and back, and adds or
 * strips the suffix that marks a file as switched off. The search by folder goes through
 * kind_folder too, so both directions share one table.
 */
#include "content/kinds.h"

namespace qm::content {
namespace {

constexpr std::string_view off_suffix = ".disabled";

}  // namespace

ContentKind kind_named(std::string_view text) {
    return enum_named<ContentKind>(text).value_or(ContentKind::Mod);
}

std::string_view kind_folder(ContentKind kind) {
    switch (kind) {
        case ContentKind::ResourcePack: return "resourcepacks";
        case ContentKind::Shader: return "shaderpacks";
        case ContentKind::Modpack: return "modpacks";
        case ContentKind::Mod: break;
    }
    return "mods";
}

std::optional<ContentKind> kind_of_folder(std::string_view folder) {
    for (const auto& [kind, name] : names_of(ContentKind{})) {
        if (kind_folder(kind) == folder) return kind;
    }
    return std::nullopt;
}

fs::path kind_dir(const InstanceId& instance, ContentKind kind) {
    return instances::game_dir(instance) / to_path(kind_folder(kind));
}

bool is_switched_off(std::string_view file_name) {
    return file_name.ends_with(off_suffix);
}

std::string base_name(std::string_view file_name) {
    while (is_switched_off(file_name)) file_name.remove_suffix(off_suffix.size());
    return std::string{file_name};
}

// Strips before it appends, so repeated switching never stacks suffixes: "a.jar.disabled" stays as
// it is when switched off again, and becomes "a.jar" when switched on.
std::string switched_name(std::string_view file_name, bool enabled) {
    return base_name(file_name).append(enabled ? "" : off_suffix);
}

}  // namespace qm::content
