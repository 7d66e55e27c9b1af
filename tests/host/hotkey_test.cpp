/*
 * Checks that parse_shortcut reads modifiers and one key from a text, or fails with a reason.
 */
#include "host/hotkey.h"

#include "support/fixtures.h"

namespace qm::host {
namespace {

TEST(HotkeyTest, ReadsWhatTheSettingsDialogWrites) {
    // Spaces around the text and around a plus don't matter, and a numpad digit is a different key
    // from the same digit of the main row.
    const std::pair<const char*, Shortcut> cases[] = {
        {" f8 ", {.key = {0x77, 66}}},
        {"Ctrl+Shift+F12", {.control = true, .shift = true, .key = {0x7B, 88}}},
        {"Alt + K", {.alt = true, .key = {'K', 37}}},
        {"Super+Digit9", {.super = true, .key = {'9', 10}}},
        {"Numpad6", {.key = {0x66, 77}}},
    };
    for (const auto& [text, shortcut] : cases) EXPECT_EQ(parse_shortcut(text), shortcut) << text;
}

TEST(HotkeyTest, SaysWhatIsWrongWithAText) {
    // The second plus has nothing after it, which makes an empty token. A modifier can't follow
    // the key.
    const std::pair<const char*, const char*> cases[] = {{"Ctrl++", "empty token"},
                                                         {"F8+Ctrl", "exactly one key"},
                                                         {"Ctrl", "exactly one key"},
                                                         {"F25", "not the name of a key"}};
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT(test::error_of([&] { parse_shortcut(text); }), test::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace qm::host
