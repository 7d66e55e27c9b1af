#include "base/paths.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"

namespace qm {
namespace {

std::vector<std::string> levels_of(std::string_view relative) {
    return split(without_suffix(relative, "/"), "/");
}

fs::path resolved(const fs::path& path) {
    std::error_code error;
    const auto absolute = fs::absolute(path, error);
    auto result = fs::weakly_canonical(absolute, error);
    if (error) result = absolute.lexically_normal();
    return result.has_filename() ? result : result.parent_path();
}

bool is_same_place(const fs::path& a, const fs::path& b) {
    // Asking the file system also sees through letter case and short names on Windows.
    std::error_code ignored;
    return a == b || fs::equivalent(a, b, ignored);
}

}  // namespace

fs::path to_path(std::string_view text) {
    const auto valid = lossy_utf8(text);
    return std::u8string{valid.begin(), valid.end()};
}

std::string to_text(const fs::path& path) {
    try {
        const auto text = path.u8string();
        return lossy_utf8({reinterpret_cast<const char*>(text.data()), text.size()});
    } catch (const fs::filesystem_error&) {
        // Only a Windows name with half a surrogate pair gets here.
        std::u32string units{path.native().begin(), path.native().end()};
        std::ranges::replace_if(
            units, [](char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }, U'\uFFFD');
        return from_code_points(units);
    }
}

std::string file_name_of(const fs::path& path) {
    return to_text(path.filename());
}

std::string extension_of(const fs::path& path) {
    return to_ascii_lower(without_prefix(to_text(path.extension()), "."));
}

fs::path with_suffix(fs::path path, std::string_view suffix) {
    return path += to_path(suffix);
}

bool is_plain_name(std::string_view name) {
    constexpr std::string_view forbidden{"/\\:\0", 4};
    // Windows drops a closing dot or space, so "survival." would reach the folder of "survival".
    constexpr bool closing_dots_dropped = fs::path::preferred_separator == '\\';
    const bool keeps_its_end = !closing_dots_dropped || !(name.ends_with('.') || name.ends_with(' '));
    return name.find_first_not_of(". ") != std::string_view::npos &&
           name.find_first_of(forbidden) == std::string_view::npos && keeps_its_end;
}

fs::path child_path(const fs::path& folder, std::string_view name) {
    if (!is_plain_name(name)) fail("invalid name \"{}\"", name);
    return folder / to_path(name);
}

bool is_plain_relative_path(std::string_view relative) {
    return std::ranges::all_of(levels_of(relative), is_plain_name);
}

fs::path descendant_path(const fs::path& folder, std::string_view relative) {
    if (!is_plain_relative_path(relative)) fail("invalid path \"{}\"", relative);
    auto path = folder;
    for (const auto& level : levels_of(relative)) path /= to_path(level);
    return path;
}

bool is_within(const fs::path& path, const fs::path& folder) {
    return is_same_place(resolved(path), resolved(folder)) || is_below(path, folder);
}

bool is_below(const fs::path& path, const fs::path& folder) {
    const auto top = resolved(folder);
    for (auto place = resolved(path); place.has_relative_path();) {
        place = place.parent_path();
        if (is_same_place(place, top)) return true;
    }
    return false;
}

}  // namespace qm
