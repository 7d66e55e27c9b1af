#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qm {

namespace fs = std::filesystem;

/// The one way from text to a path: on Windows `fs::path{std::string}` garbles whatever is not ASCII.
fs::path to_path(std::string_view text);
/// The one way back, with U+FFFD for what is not Unicode.
std::string to_text(const fs::path& path);
std::string file_name_of(const fs::path& path);
/// In lower case and without the dot.
std::string extension_of(const fs::path& path);
/// The path with `suffix` appended to its file name.
fs::path with_suffix(fs::path path, std::string_view suffix);

/// Whether `name` is exactly one entry of a folder on both systems: not empty, not only dots and spaces, and
/// without a separator, a colon or NUL. On Windows it also may not end in "." or " ", which that system
/// drops.
bool is_plain_name(std::string_view name);

/// The entry of `folder` that a page, pack, archive, service or peer named. Throws unless the name is plain.
fs::path child_path(const fs::path& folder, std::string_view name);

/// Whether `relative` is plain names joined by "/". A closing "/", as archives mark folders, is allowed.
bool is_plain_relative_path(std::string_view relative);

/// Like `child_path` for a name of several levels.
fs::path descendant_path(const fs::path& folder, std::string_view relative);

/// Whether `path` is `folder` or lies below it, once links, "." and ".." of both are resolved.
bool is_within(const fs::path& path, const fs::path& folder);
/// Like `is_within`, but the folder itself does not count.
bool is_below(const fs::path& path, const fs::path& folder);

}  // namespace qm
