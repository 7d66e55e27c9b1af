#pragma once

#include <vector>

#include "content/kinds.h"

// A mod profile is a named set of the mods that are switched on.
namespace qm::content {

/// A mod's file that another version of it took the place of, both names without ".disabled".
struct NewName {
    std::string before;
    std::string after;
};
using NewNames = std::vector<NewName>;

void save_mod_profile(const InstanceId& instance, const std::string& name);

/// Switches exactly the profile's mods on. After a failure the switches made so far stay.
void apply_mod_profile(const InstanceId& instance, const std::string& name);

void delete_mod_profile(const InstanceId& instance, const std::string& name);

/// Each profile that named an old file names its new one in its place, as applying compares them. False when
/// no profile named one.
bool rename_in_profiles(Instance& instance, const NewNames& names);

}  // namespace qm::content
