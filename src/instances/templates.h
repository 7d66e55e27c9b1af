#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm::instances {

/// The mods to install for the chosen templates, each once, after `performance_slugs` (empty without
/// optimisation). An entry is a Modrinth slug, or several joined by "|" to be tried in turn. A template that
/// is unknown or not made for the loader adds nothing.
std::vector<std::string> template_mod_slugs(const std::vector<std::string>& templates,
                                            std::string_view loader,
                                            std::vector<std::string> performance_slugs);

/// The shader packs to install for them, as Modrinth slugs.
std::vector<std::string> template_shader_slugs(const std::vector<std::string>& templates,
                                               std::string_view loader);

}  // namespace qm::instances
