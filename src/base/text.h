#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere. Functions that answer a view answer a view into their argument.
namespace qm {

/// Without white space, Unicode's included, at the ends.
std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);
/// Without the characters at the ends for which `is_cut` holds.
std::string_view trim_if(std::string_view text, bool (*is_cut)(char32_t));
bool is_blank(std::string_view text);

bool contains(std::string_view text, std::string_view piece);
std::string_view without_prefix(std::string_view text, std::string_view prefix);
std::string_view without_suffix(std::string_view text, std::string_view suffix);
std::string replace_all(std::string_view text, std::string_view piece, std::string_view replacement);

/// Cuts at every one of the `separators`, keeping empty pieces.
std::vector<std::string> split(std::string_view text, std::string_view separators);
/// Cuts at runs of ASCII white space.
std::vector<std::string> split_words(std::string_view text);
/// Cuts at runs of white space, Unicode's included.
std::vector<std::string> split_at_spaces(std::string_view text);
/// Lines without their "\n" or "\r\n"; a final line break starts no further line.
std::vector<std::string> split_lines(std::string_view text);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// The first `count` pieces joined, with "…" after them when there are more.
std::string join_first(const std::vector<std::string>& pieces, std::size_t count, std::string_view separator);

constexpr bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool is_ascii_alnum(char c) {
    return is_ascii_digit(c) || is_ascii_letter(c);
}
std::string to_ascii_lower(std::string_view text);
bool equals_ignoring_case(std::string_view a, std::string_view b);  ///< Of ASCII letters only.

std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);
bool is_letter_or_digit(char32_t code_point);
/// Unicode white space, which `trim` takes away.
bool is_space(char32_t code_point);
/// Neither a control or format character, nor a space other than the plain one.
bool is_printable(char32_t code_point);

bool is_utf8(std::string_view bytes);
/// The bytes as text, with U+FFFD in place of what is not UTF-8.
std::string lossy_utf8(std::string_view bytes);
/// With U+FFFD in place of each control character, so that a stranger's text cannot break a line or steer a
/// terminal.
std::string with_controls_replaced(std::string_view text);
std::u32string to_code_points(std::string_view text);
std::string from_code_points(std::u32string_view code_points);
/// The first `count` characters, never cutting one in half.
std::string_view first_chars(std::string_view text, std::size_t count);

/// The number that the whole of `text` spells, if it fits a `Number`.
template <class Number>
std::optional<Number> parse_number(std::string_view text) {
    Number number{};
    const auto* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace qm
