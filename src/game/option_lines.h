#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/paths.h"

// The "key:value" lines of the game's "options.txt". They are bytes: old versions do not write UTF-8.
namespace qm::game {

struct OptionLine {
    std::string key;
    std::string value;
};
/// In the order of the file; a key can stand twice.
using OptionLines = std::vector<OptionLine>;

fs::path options_file(const fs::path& game_dir);

/// A missing file has no lines. One that cannot be opened throws, so that it is never taken for empty and
/// overwritten.
OptionLines read_option_lines(const fs::path& file);
void write_option_lines(const fs::path& file, const OptionLines& lines);

/// The value of the first line with this key.
std::optional<std::string> option_value(const OptionLines& lines, std::string_view key);
/// Changes the first line with this key, or appends one.
void set_option_line(OptionLines& lines, std::string_view key, std::string_view value);

}  // namespace qm::game
