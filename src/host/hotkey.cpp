/*
 * Reads the text of a hotkey into modifier flags and one key with its number on Windows and on
 * Linux. Short tables of key runs and letter rows are expanded once into a map by lower-case name.
 * The parser cuts the text at the plus signs, sets a flag for each modifier and looks the last
 * token up in that map. Text that does not fit is refused through fail, with the reason.
 */
#include "host/hotkey.h"

#include <map>

#include "base/error.h"
#include "base/text.h"

namespace qm::host {
namespace {

/// Neighbouring keys whose numbers count up from those of the first, on both systems.
struct KeyRun {
    // Lower-case names parted by spaces, without the prefixes that key_named strips.
    std::string_view names;
    // Both numbers rise by one per name, so a run must end where either system jumps: f10 is 0x79
    // and 68, but f11 is 0x7A and 87.
    KeyCode first;
};

constexpr KeyRun key_runs[] = {
    {"f1 f2 f3 f4 f5 f6 f7 f8 f9 f10", {0x70, 59}},
    {"f11 f12", {0x7A, 87}},
    {"f13 f14 f15 f16 f17 f18 f19 f20 f21 f22 f23 f24", {0x7C, 183}},
    {"1 2 3 4 5 6 7 8 9", {'1', 2}},
    {"0", {'0', 11}},
    {"numpad0", {0x60, 82}},
    {"numpad1 numpad2 numpad3", {0x61, 79}},
    {"numpad4 numpad5 numpad6", {0x64, 75}},
    {"numpad7 numpad8 numpad9", {0x67, 71}},
    {"numpadmultiply", {0x6A, 55}},
    {"numpadadd", {0x6B, 78}},
    {"numpadsubtract", {0x6D, 74}},
    {"numpaddecimal", {0x6E, 83}},
    {"numpaddivide", {0x6F, 98}},
    {"numpadenter", {0x0D, 96}},
    {"numlock scrolllock", {0x90, 69}},
    {"backspace tab", {0x08, 14}},
    {"enter", {0x0D, 28}},
    {"escape", {0x1B, 1}},
    {"space", {0x20, 57}},
    {"capslock", {0x14, 58}},
    {"pause", {0x13, 119}},
    {"printscreen", {0x2C, 99}},
    {"contextmenu", {0x5D, 127}},
    {"insert delete", {0x2D, 110}},
    {"home", {0x24, 102}},
    {"end", {0x23, 107}},
    {"pageup", {0x21, 104}},
    {"pagedown", {0x22, 109}},
    {"arrowleft", {0x25, 105}},
    {"arrowup", {0x26, 103}},
    {"arrowright", {0x27, 106}},
    {"arrowdown", {0x28, 108}},
    {"semicolon", {0xBA, 39}},
    {"equal", {0xBB, 13}},
    {"comma", {0xBC, 51}},
    {"minus", {0xBD, 12}},
    {"period slash", {0xBE, 52}},
    {"backquote", {0xC0, 41}},
    {"bracketleft", {0xDB, 26}},
    {"backslash", {0xDC, 43}},
    {"bracketright", {0xDD, 27}},
    {"quote", {0xDE, 40}},
    {"intlbackslash", {0xE2, 86}},
    {"audiovolumemute audiovolumedown audiovolumeup", {0xAD, 113}},
    {"mediatracknext", {0xB0, 163}},
    {"mediatrackprevious mediastop", {0xB1, 165}},
    {"mediaplaypause", {0xB3, 164}},
};

/// Linux numbers the letters along the keyboard's rows, Windows by the alphabet.
constexpr std::pair<std::string_view, int> letter_rows[] = {
    {"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};

// Both spellings of control set the same flag, so repeating a modifier does no harm.
const std::map<std::string_view, bool Shortcut::*> modifiers{
    {"ctrl", &Shortcut::control}, {"control", &Shortcut::control}, {"alt", &Shortcut::alt},
    {"shift", &Shortcut::shift},  {"super", &Shortcut::super},
};

std::map<std::string, KeyCode, std::less<>> keys_by_name() {
    std::map<std::string, KeyCode, std::less<>> keys;
    // The code is a copy, so counting it up leaves the table alone. The run from numpad1 gives
    // numpad2 the numbers 0x62 and 80.
    for (auto [names, code] : key_runs) {
        for (const auto& name : split_words(names)) {
            keys[name] = {code.windows_virtual_key++, code.linux_event_code++};
        }
    }
    for (auto [letters, event_code] : letter_rows) {
        // In the row that starts at 30, the letter s gets 'S' and 31.
        for (const char letter : letters) keys[{letter}] = {letter - 'a' + 'A', event_code++};
    }
    return keys;
}

KeyCode key_named(std::string_view token) {
    static const auto keys = keys_by_name();
    const auto name = to_ascii_lower(token);
    // KeyA and a both find a, and Digit5 finds 5.
    const auto key = keys.find(without_prefix(without_prefix(name, "key"), "digit"));
    if (key == keys.end()) fail("\"{}\" is not the name of a key", token);
    return key->second;
}

}  // namespace

Shortcut parse_shortcut(std::string_view text) {
    const auto tokens = split(text, "+");
    Shortcut shortcut;
    for (const auto& padded : tokens) {
        const auto token = trim(padded);
        if (token.empty()) fail("Found empty token while parsing hotkey: {}", text);
        const auto modifier = modifiers.find(to_ascii_lower(token));
        // Compares addresses, not text, so the loop must take its tokens by reference. In "a+a"
        // only the second is the last.
        const bool is_last = &padded == &tokens.back();
        // One comparison catches both mistakes: a last token that is a modifier, as in "Ctrl", and
        // an earlier one that is not, as in "A+Ctrl".
        if (is_last == (modifier != modifiers.end())) {
            fail("a hotkey is its modifiers followed by exactly one key: {}", text);
        }
        if (is_last) {
            shortcut.key = key_named(token);
        } else {
            // The check above guarantees that the modifier was found, so the iterator can be
            // followed.
            shortcut.*modifier->second = true;
        }
    }
    return shortcut;
}

}  // namespace qm::host
