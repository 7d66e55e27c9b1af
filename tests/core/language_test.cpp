/*
 * Checks how numbers are worded in Czech and English: which form of a noun goes with a count, and
 * which sign a decimal gets. The language comes from the settings, so each test sets it before the
 * calls that depend on it.
 */
#include "core/language.h"

#include "core/settings.h"
#include "support/fixtures.h"

namespace qm::test {
namespace {

using Language = LauncherTest;

constexpr CzechForms kMods{"{} zapnutý mod", "{} zapnuté mody", "{} zapnutých modů"};
constexpr EnglishForms kModsEn{"{} enabled mod", "{} enabled mods"};

TEST_F(Language, ACountTakesTheFormOfItsNumber) {
    // Czech has one form for 1, one for 2 to 4 and one for the rest, 0 included. The whole number
    // decides and not its last digit, so 22 goes with 5 and not with 2. The sign does not count:
    // -3 goes with 3.
    const struct {
        long long count;
        const char* czech;
        const char* english;
    } cases[] = {
        {0, "0 zapnutých modů", "0 enabled mods"},    {1, "1 zapnutý mod", "1 enabled mod"},
        {2, "2 zapnuté mody", "2 enabled mods"},      {4, "4 zapnuté mody", "4 enabled mods"},
        {5, "5 zapnutých modů", "5 enabled mods"},    {12, "12 zapnutých modů", "12 enabled mods"},
        {21, "21 zapnutých modů", "21 enabled mods"}, {22, "22 zapnutých modů", "22 enabled mods"},
        {-1, "-1 zapnutý mod", "-1 enabled mod"},     {-3, "-3 zapnuté mody", "-3 enabled mods"},
    };
    for (const auto& [count, czech, english] : cases) {
        update_settings([](Settings& settings) { settings.language = "cs"; });
        EXPECT_EQ(tr_count(count, kMods, kModsEn), czech);
        update_settings([](Settings& settings) { settings.language = "en"; });
        EXPECT_EQ(tr_count(count, kMods, kModsEn), english);
    }
}

TEST_F(Language, ADecimalTakesTheSignOfTheLanguage) {
    update_settings([](Settings& settings) { settings.language = "cs"; });
    EXPECT_EQ(fmt_decimal(3.04, 1), "3,0");
    EXPECT_EQ(fmt_decimal(9.646, 2), "9,65");
    EXPECT_EQ(fmt_decimal(8, 0), "8");
    update_settings([](Settings& settings) { settings.language = "en"; });
    EXPECT_EQ(fmt_decimal(3.04, 1), "3.0");
}

}  // namespace
}  // namespace qm::test
