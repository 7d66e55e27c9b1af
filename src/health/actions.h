#pragma once

#include "health/game_files.h"

// A plan names each step by an id, and the page sends back the ids that the player chose. An id that carries
// something is a prefix and a rest, such as "disable:old.jar".
namespace qm::health {

inline const std::string disable_prefix = "disable:";

bool is_chosen(const Texts& ids, std::string_view id);

/// What follows `prefix` in the ids that have it, in order and each once.
Texts chosen_with(const Texts& ids, std::string_view prefix);

/// The chosen mods to switch off. Whatever is not the plain name of a file there is left out.
std::vector<fs::path> chosen_to_disable(const InstanceId& instance, const Texts& ids);

/// The name of the mod while it is switched off.
fs::path disabled_twin(const fs::path& mod);

}  // namespace qm::health
