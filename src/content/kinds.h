#pragma once

#include <array>
#include <string>
#include <string_view>

#include "instances/instance.h"

// The kinds of content, where each lies in a game folder, and how a file that is switched off is named.
namespace qm::content {

using instances::Instance;
using instances::InstanceId;

enum class ContentKind { Mod, ResourcePack, Shader, Modpack };

inline auto names_of(ContentKind) {
    using enum ContentKind;
    return std::array{std::pair{Mod, "mod"}, std::pair{ResourcePack, "resourcepack"},
                      std::pair{Shader, "shader"}, std::pair{Modpack, "modpack"}};
}

/// The kinds that the game loads, in the order in which they are listed.
inline constexpr std::array game_kinds{ContentKind::Mod, ContentKind::ResourcePack, ContentKind::Shader};

/// Every text that names no kind means a mod.
ContentKind kind_named(std::string_view text);

std::string_view kind_folder(ContentKind kind);
std::optional<ContentKind> kind_of_folder(std::string_view folder);
fs::path kind_dir(const InstanceId& instance, ContentKind kind);

bool is_switched_off(std::string_view file_name);
/// The name without any trailing ".disabled".
std::string base_name(std::string_view file_name);
/// The name under which the file lies when it is switched on or off.
std::string switched_name(std::string_view file_name, bool enabled);

}  // namespace qm::content
