#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm::game {

using Arguments = std::vector<std::string>;

/// How the player wants the game's Java to run.
struct JvmOptions {
    int java_major = 8;
    std::uint32_t ram_mb = 0;
    /// "auto", "zgc" or "g1".
    std::string gc;
    /// The player's own, which come last and so win.
    Arguments user_arguments;
};

/// The launcher's flags for memory, text encoding and the garbage collector.
Arguments tuning_arguments(const JvmOptions& options);

/// Cuts what a player typed at white space outside double quotes. A backslash is an ordinary character,
/// because Windows paths are full of them.
Arguments split_arguments(std::string_view text);

/// The content of a file that Java 9 and later read in place of the argument "@" and its path.
std::string argument_file_text(const Arguments& arguments);

}  // namespace qm::game
