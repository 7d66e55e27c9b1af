#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

namespace qm {

bool ui_is_english();

/// The text in the player's language at this moment.
inline std::string tr(std::string_view czech, std::string_view english) {
    return std::string{ui_is_english() ? english : czech};
}

/// The same with "{}" filled in.
template <class First, class... Rest>
std::string tr(fmt::format_string<const First&, const Rest&...> czech,
               fmt::format_string<const First&, const Rest&...> english, const First& first,
               const Rest&... rest) {
    return fmt::format(ui_is_english() ? english : czech, first, rest...);
}

}  // namespace qm
