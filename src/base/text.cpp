#include "base/text.h"

#include <utf8proc.h>

#include <algorithm>

namespace qm {
namespace {

constexpr char32_t replacement_character = 0xFFFD;

struct Character {
    char32_t code_point;
    std::size_t length;
    bool valid;
};

Character first_character(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    if (bytes[0] < 0x80) return {bytes[0], 1, true};
    utf8proc_int32_t code_point = 0;
    const auto length = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size()), &code_point);
    if (length <= 0) return {replacement_character, 1, false};
    return {static_cast<char32_t>(code_point), static_cast<std::size_t>(length), true};
}

bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

utf8proc_category_t category_of(char32_t code_point) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(code_point));
}

char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string map_characters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    auto code_points = to_code_points(text);
    for (auto& c : code_points) c = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(c)));
    return from_code_points(code_points);
}

std::string_view trim_start_if(std::string_view text, bool (*is_cut)(char32_t)) {
    while (!text.empty()) {
        const auto first = first_character(text);
        if (!is_cut(first.code_point)) break;
        text.remove_prefix(first.length);
    }
    return text;
}

std::string_view trim_end_if(std::string_view text, bool (*is_cut)(char32_t)) {
    while (!text.empty()) {
        auto start = text.size() - 1;
        while (start > 0 && is_continuation(text[start])) --start;
        const auto last = first_character(text.substr(start));
        if (start + last.length != text.size() || !is_cut(last.code_point)) break;
        text.remove_suffix(last.length);
    }
    return text;
}

}  // namespace

std::string_view trim_start(std::string_view text) {
    return trim_start_if(text, is_space);
}

std::string_view trim_end(std::string_view text) {
    return trim_end_if(text, is_space);
}

std::string_view trim(std::string_view text) {
    return trim_if(text, is_space);
}

std::string_view trim_if(std::string_view text, bool (*is_cut)(char32_t)) {
    return trim_end_if(trim_start_if(text, is_cut), is_cut);
}

bool is_blank(std::string_view text) {
    return trim_start(text).empty();
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string_view without_prefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

std::string_view without_suffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size()) : text;
}

std::string replace_all(std::string_view text, std::string_view piece, std::string_view replacement) {
    std::string result;
    while (!piece.empty()) {
        const auto at = text.find(piece);
        if (at == std::string_view::npos) break;
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + piece.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (true) {
        const auto at = text.find_first_of(separators);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

std::vector<std::string> split_words(std::string_view text) {
    auto words = split(text, " \t\n\v\f\r");
    std::erase(words, "");
    return words;
}

std::vector<std::string> split_at_spaces(std::string_view text) {
    std::vector<std::string> words{""};
    for (const char32_t character : to_code_points(text)) {
        if (!is_space(character)) {
            words.back() += from_code_points({&character, 1});
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

std::vector<std::string> split_lines(std::string_view text) {
    if (text.empty()) return {};
    auto lines = split(without_suffix(text, "\n"), "\n");
    for (auto& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const auto& piece : pieces) {
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string join_first(const std::vector<std::string>& pieces, std::size_t count,
                       std::string_view separator) {
    if (pieces.size() <= count) return join(pieces, separator);
    std::vector<std::string> first{pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(count)};
    first.emplace_back("…");
    return join(first, separator);
}

std::string to_ascii_lower(std::string_view text) {
    std::string result{text};
    std::ranges::transform(result, result.begin(), ascii_lower);
    return result;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, ascii_lower, ascii_lower);
}

std::string to_lower(std::string_view text) {
    return map_characters(text, utf8proc_tolower);
}

std::string to_upper(std::string_view text) {
    return map_characters(replace_all(text, "ß", "SS"), utf8proc_toupper);
}

bool is_space(char32_t code_point) {
    if ((code_point >= U'\t' && code_point <= U'\r') || code_point == 0x85) return true;
    const auto category = category_of(code_point);
    return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
}

bool is_letter_or_digit(char32_t code_point) {
    const auto category = category_of(code_point);
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) ||
           (category >= UTF8PROC_CATEGORY_ND && category <= UTF8PROC_CATEGORY_NO);
}

bool is_printable(char32_t code_point) {
    const auto category = category_of(code_point);
    return code_point == U' ' || (category != UTF8PROC_CATEGORY_CN && category < UTF8PROC_CATEGORY_ZS);
}

std::string with_controls_replaced(std::string_view text) {
    auto code_points = to_code_points(text);
    std::ranges::replace_if(
        code_points, [](char32_t code_point) { return category_of(code_point) == UTF8PROC_CATEGORY_CC; },
        U'\uFFFD');
    return from_code_points(code_points);
}

bool is_utf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto first = first_character(bytes);
        if (!first.valid) return false;
        bytes.remove_prefix(first.length);
    }
    return true;
}

std::string lossy_utf8(std::string_view bytes) {
    return is_utf8(bytes) ? std::string{bytes} : from_code_points(to_code_points(bytes));
}

std::u32string to_code_points(std::string_view text) {
    std::u32string code_points;
    while (!text.empty()) {
        const auto first = first_character(text);
        code_points += first.code_point;
        text.remove_prefix(first.length);
    }
    return code_points;
}

std::string from_code_points(std::u32string_view code_points) {
    std::string text;
    for (const auto code_point : code_points) {
        utf8proc_uint8_t bytes[4];
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(code_point), bytes);
        text.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    }
    return text;
}

std::string_view first_chars(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end += first_character(text.substr(end)).length;
    return text.substr(0, end);
}

}  // namespace qm
