#pragma once

#include "content/kinds.h"

// A mod profile is a named set of the mods that are switched on.
namespace qm::content {

void save_mod_profile(const InstanceId& instance, const std::string& name);

/// Switches exactly the profile's mods on. After a failure the switches made so far stay.
void apply_mod_profile(const InstanceId& instance, const std::string& name);

void delete_mod_profile(const InstanceId& instance, const std::string& name);

}  // namespace qm::content
