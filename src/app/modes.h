#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::app {

/// What follows a mode's name on the command line.
struct ModeArguments {
    std::vector<std::string> values;

    /// An argument that is present but empty stays empty.
    std::string at_or(std::size_t index, std::string_view fallback = "") const {
        return index < values.size() ? values[index] : std::string{fallback};
    }
};

/// Runs the job that the first argument after the program names, without a window, and answers its exit code.
/// Nothing when that argument names no mode.
std::optional<int> run_command_line_mode(const std::vector<std::string>& arguments);

/// One line for each mode, for a player whose machine has no display; no line break after the last.
std::string describe_modes();

}  // namespace qm::app
