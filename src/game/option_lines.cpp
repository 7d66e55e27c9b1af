/*
 * Loads the options of a game directory into an ordered list, looks up or edits single keys there,
 * and writes the list back as a whole. Nothing reaches the disk before `write_option_lines` is
 * called.
 */
#include "game/option_lines.h"

#include <algorithm>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "core/staging.h"

namespace qm::game {

fs::path options_file(const fs::path& game_dir) {
    return game_dir / "options.txt";
}

OptionLines read_option_lines(const fs::path& file) {
    if (!path_exists(file)) return {};
    OptionLines lines;
    for (const auto& line :
         split_lines(with_context("read " + to_text(file), [&] { return read_file(file); }))) {
        const auto colon = line.find(':');
        // Only the first colon divides, so "a:b:c" becomes the key "a" with the value "b:c". A
        // line without a colon is dropped.
        if (colon != std::string::npos) lines.push_back({line.substr(0, colon), line.substr(colon + 1)});
    }
    return lines;
}

void write_option_lines(const fs::path& file, const OptionLines& lines) {
    std::string text;
    for (const auto& [key, value] : lines) text += key + ":" + value + "\n";
    // A file that already holds exactly this text is left alone.
    if (try_read_file(file) != text) replace_file(file, text);
}

std::optional<std::string> option_value(const OptionLines& lines, std::string_view key) {
    const auto line = std::ranges::find(lines, key, &OptionLine::key);
    if (line == lines.end()) return std::nullopt;
    return line->value;
}

void set_option_line(OptionLines& lines, std::string_view key, std::string_view value) {
    if (const auto line = std::ranges::find(lines, key, &OptionLine::key); line != lines.end()) {
        line->value = value;
    } else {
        lines.push_back({std::string{key}, std::string{value}});
    }
}

}  // namespace qm::game
