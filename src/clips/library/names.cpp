#include "clips/library/names.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/files.h"
#include "base/random.h"
#include "base/text.h"

namespace qm::clips {
namespace {

constexpr std::string_view unfinished_prefix = ".~";
/// A "0" stands for any digit.
constexpr std::string_view stamp_shape = "0000-00-00 00-00-00";

bool is_forbidden_in_names(char32_t c) {
    const bool is_control = c < 0x20 || (c >= 0x7f && c <= 0x9f);
    return is_control || std::u32string_view{U"<>:\"/\\|?*"}.find(c) != std::u32string_view::npos;
}

}  // namespace

std::string file_name_from(std::string_view text) {
    auto characters = to_code_points(text);
    std::erase_if(characters, is_forbidden_in_names);
    const auto allowed = from_code_points(characters);
    auto name = trim(allowed);
    // Windows drops both from the end of a folder's name.
    while (name.ends_with('.')) name = trim_end(without_suffix(name, "."));
    return std::string{name};
}

std::string new_clip_stem(std::string_view game) {
    return fmt::format("{} {}", game, format_local_time("%Y-%m-%d %H-%M-%S"));
}

std::string game_in_stem(std::string_view stem) {
    if (stem.size() <= stamp_shape.size()) return {};
    const auto stamp_start = stem.size() - stamp_shape.size();
    const auto fits = [](char c, char shape) { return shape == '0' ? is_ascii_digit(c) : c == shape; };
    if (!std::ranges::equal(stem.substr(stamp_start), stamp_shape, fits)) return {};
    return std::string{trim(stem.substr(0, stamp_start))};
}

fs::path unique_clip_path(const fs::path& folder, std::string_view stem) {
    auto path = folder / to_path(fmt::format("{}.mp4", stem));
    for (int number = 2; path_exists(path); ++number) {
        path = folder / to_path(fmt::format("{} ({}).mp4", stem, number));
    }
    return path;
}

std::unique_lock<std::mutex> hold_clip_names() {
    static std::mutex naming;
    return std::unique_lock{naming};
}

bool is_clip_name(const fs::path& file) {
    const auto extension = extension_of(file);
    return (extension == "mp4" || extension == "mkv" || extension == "mov") &&
           !file_name_of(file).starts_with(unfinished_prefix);
}

UnfinishedClip::UnfinishedClip(const fs::path& folder)
    : path_{folder / to_path(fmt::format("{}{}.mp4", unfinished_prefix, random_hex(12)))} {}

UnfinishedClip::~UnfinishedClip() {
    if (!finished_) remove_quietly(path_);
}

fs::path UnfinishedClip::finish_as(std::string_view stem) {
    finished_ = true;
    // Renaming overwrites, so two jobs must not both find the same name free.
    const auto lock = hold_clip_names();
    auto target = unique_clip_path(path_.parent_path(), stem);
    fs::rename(path_, target);
    return target;
}

}  // namespace qm::clips
