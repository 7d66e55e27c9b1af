#include "clips/game_name.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "clips/library/names.h"

namespace qm::clips {
namespace {

constexpr std::array title_separators{" - ", " — "};
constexpr std::array shell_programs{"", "explorer", "searchhost", "quelmar-clips", "shellexperiencehost"};
constexpr std::array build_markers{"-Win64-Shipping", "-WinGDK-Shipping", "_x64", "-x64", "_BE", "_EAC"};
constexpr std::size_t longest_title = 32;

std::string_view before_any(std::string_view text, const auto& markers) {
    for (const auto* marker : markers) text = text.substr(0, text.find(marker));
    return text;
}

std::string title_without_version(std::string_view title) {
    // Titles may hold spaces that are not ASCII ones.
    auto words = split_at_spaces(before_any(title, title_separators));
    const auto is_version = [](const std::string& word) {
        return word.size() < 7 && is_ascii_digit(word[0]);
    };
    words.erase(std::ranges::find_if(words, is_version), words.end());
    return join(words, " ");
}

/// The library passes over whatever begins with a dot.
std::string visible_name(std::string_view text) {
    const auto name = file_name_from(text);
    return name.substr(std::min(name.find_first_not_of(". "), name.size()));
}

bool looks_like_minecraft(std::string_view name) {
    return name.starts_with("Minecraft") || equals_ignoring_case(name, "java") ||
           equals_ignoring_case(name, "javaw");
}

}  // namespace

std::string game_name_from_window(const platform::ForegroundWindow& window) {
    const auto program = to_text(to_path(window.program).stem());
    if (std::ranges::count(shell_programs, to_lower(program)) > 0) return "Desktop";

    const auto title = title_without_version(window.title);
    const bool title_serves = !title.empty() && to_code_points(title).size() <= longest_title;
    const auto name = visible_name(title_serves ? title : before_any(program, build_markers));
    return name.empty() ? "Clip" : name;
}

std::string choose_game_name(const platform::ForegroundWindow& window,
                             const std::optional<std::string>& launched, System system) {
    const auto of_window = game_name_from_window(window);
    const auto of_game = visible_name(launched.value_or(""));
    // Not every Linux window manager tells which window is active, nor every window whose it is.
    const bool is_unknown = system == System::Linux && window.program.empty();
    return !of_game.empty() && (is_unknown || looks_like_minecraft(of_window)) ? of_game : of_window;
}

}  // namespace qm::clips
