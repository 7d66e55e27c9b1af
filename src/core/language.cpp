/*
 * Picks and formats texts by the player's current language, read anew at each call.
 */
#include "core/language.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/settings.h"

namespace qm {

bool ui_is_english() {
    return current_settings().language == "en";
}

// Negating as unsigned also holds for the smallest `long long`, whose positive value would
// overflow. A count of -3 has size 3 and takes the Czech `few`.
std::string_view count_form(long long count, bool english, CzechForms czech, EnglishForms english_forms) {
    // The form goes by the size of the number: "-1 chunk", as "1 chunk".
    const auto size =
        count < 0 ? 0 - static_cast<unsigned long long>(count) : static_cast<unsigned long long>(count);
    if (english) return size == 1 ? english_forms.one : english_forms.other;
    if (size == 1) return czech.one;
    return size >= 2 && size <= 4 ? czech.few : czech.other;
}

std::string tr_count(long long count, CzechForms czech, EnglishForms english) {
    // The form is chosen at run time, so a faulty placeholder shows only here, as an exception.
    return fmt::format(fmt::runtime(count_form(count, ui_is_english(), czech, english)), count);
}

std::string fmt_decimal(double value, int decimals) {
    // A negative number of decimals counts as 0.
    auto text = fmt::format("{:.{}f}", value, std::max(decimals, 0));
    if (!ui_is_english()) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

}  // namespace qm
