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

/// A text in both languages, kept until it is said.
struct Phrase {
    std::string_view czech, english;
};

/// The phrase in the player's language at this moment.
inline std::string tr(Phrase phrase) {
    return tr(phrase.czech, phrase.english);
}

/// The same with "{}" filled in.
template <class First, class... Rest>
std::string tr(fmt::format_string<const First&, const Rest&...> czech,
               fmt::format_string<const First&, const Rest&...> english, const First& first,
               const Rest&... rest) {
    return fmt::format(ui_is_english() ? english : czech, first, rest...);
}

/// The Czech forms of a counted text: one (1), few (2 to 4), other (0, 5 and more, and fractions).
struct CzechForms {
    std::string_view one, few, other;
};

/// The English forms of a counted text: one (1) and other.
struct EnglishForms {
    std::string_view one, other;
};

/// The form that `count` takes in the given language.
std::string_view count_form(long long count, bool english, CzechForms czech, EnglishForms english_forms);

/// The form that `count` takes in the player's language, with "{}" filled in with the count:
/// `tr_count(n, {"{} mod", "{} mody", "{} modů"}, {"{} mod", "{} mods"})`.
std::string tr_count(long long count, CzechForms czech, EnglishForms english);

/// A number with this many decimals, as the player's language writes it: "3,5" in Czech, "3.5" in English.
std::string fmt_decimal(double value, int decimals);

}  // namespace qm
