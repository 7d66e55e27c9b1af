/*
 * Prints texts, pairs and durations in a quoted, escaped form, so that control characters and
 * quotes stay visible on one line. The pair form builds on the text form, which escapes code point
 * by code point.
 */
#include "app/debug_form.h"

#include <fmt/core.h>

#include "base/text.h"

namespace qm::app {
namespace {

std::string escaped(char32_t c) {
    switch (c) {
        case U'"': return "\\\"";
        case U'\\': return "\\\\";
        case U'\t': return "\\t";
        case U'\r': return "\\r";
        case U'\n': return "\\n";
        case U'\0': return "\\0";
        default:
            return is_printable(c) ? from_code_points({&c, 1}) : fmt::format("\\u{{{:x}}}", std::uint32_t{c});
    }
}

}  // namespace

std::string debug_form(std::string_view text) {
    std::string quoted = "\"";
    for (const auto c : to_code_points(text)) quoted += escaped(c);
    return quoted + '"';
}

std::string debug_form(const std::pair<std::string, std::string>& pair) {
    return fmt::format("({}, {})", debug_form(pair.first), debug_form(pair.second));
}

std::string debug_form(std::chrono::nanoseconds duration) {
    // Largest first, as the first unit that fits wins: 734'200 ns is below a millisecond and gives
    // "734.2µs". Below 1'000 none fits, so 999 falls through to "999ns".
    constexpr std::pair<std::int64_t, std::string_view> units[] = {
        {1'000'000'000, "s"}, {1'000'000, "ms"}, {1'000, "µs"}};
    for (const auto& [length, unit] : units) {
        if (duration.count() >= length)
            return fmt::format("{}{}", static_cast<double>(duration.count()) / length, unit);
    }
    return fmt::format("{}ns", duration.count());
}

}  // namespace qm::app
