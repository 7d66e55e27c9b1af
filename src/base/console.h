#pragma once

#include <string_view>

// What the command-line modes print. Without a console the lines are lost and the run goes on.
namespace qm {

void print_line(std::string_view line);
void print_error_line(std::string_view line);

}  // namespace qm
