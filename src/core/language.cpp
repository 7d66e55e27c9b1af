#include "core/language.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/settings.h"

namespace qm {

bool ui_is_english() {
    return current_settings().language == "en";
}

std::string_view count_form(long long count, bool english, CzechForms czech, EnglishForms english_forms) {
    if (english) return count == 1 ? english_forms.one : english_forms.other;
    if (count == 1) return czech.one;
    return count >= 2 && count <= 4 ? czech.few : czech.other;
}

std::string tr_count(long long count, CzechForms czech, EnglishForms english) {
    return fmt::format(fmt::runtime(count_form(count, ui_is_english(), czech, english)), count);
}

std::string fmt_decimal(double value, int decimals) {
    auto text = fmt::format("{:.{}f}", value, std::max(decimals, 0));
    if (!ui_is_english()) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

}  // namespace qm
