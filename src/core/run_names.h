#pragma once

#include <string>
#include <string_view>

// Names for unfinished work, which tell what this run is still busy with from what a killed one has left.
namespace qm {

inline constexpr std::size_t unique_name_length = 12;

/// Hexadecimal digits that no other call answers.
std::string unique_name();

/// Whether `name` begins with one of this run's `unique_name`s.
bool is_of_this_run(std::string_view name);

}  // namespace qm
