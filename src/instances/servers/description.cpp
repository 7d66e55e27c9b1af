/*
 * Flattens a tree of chat components into one string, depth first: a component's own text, then
 * its children. Style travels down by value, so a child inherits from its parent and cannot affect
 * its siblings. One Writer gathers the text and remembers which style the output is in, so that a
 * run of pieces in one style needs its codes once.
 */
#include "instances/servers/description.h"

#include <algorithm>

#include "base/text.h"

namespace qm::instances {
namespace {

struct Colour {
    std::string_view name;
    char code;
    int rgb;
};

constexpr Colour colours[] = {
    {"black", '0', 0x000000},     {"dark_blue", '1', 0x0000AA},    {"dark_green", '2', 0x00AA00},
    {"dark_aqua", '3', 0x00AAAA}, {"dark_red", '4', 0xAA0000},     {"dark_purple", '5', 0xAA00AA},
    {"gold", '6', 0xFFAA00},      {"gray", '7', 0xAAAAAA},         {"dark_gray", '8', 0x555555},
    {"blue", '9', 0x5555FF},      {"green", 'a', 0x55FF55},        {"aqua", 'b', 0x55FFFF},
    {"red", 'c', 0xFF5555},       {"light_purple", 'd', 0xFF55FF}, {"yellow", 'e', 0xFFFF55},
    {"white", 'f', 0xFFFFFF},
};

struct Style {
    /// "r" resets to the default colour.
    char colour = 'r';
    bool bold = false;

    bool operator==(const Style&) const = default;
};

// Sums the squared differences of the three channels; the smallest sum wins, and the earlier entry
// on a tie. "#FF5000" is 7250 from red and 8100 from gold, so it becomes 'c'.
char nearest_code(int rgb) {
    return std::ranges::min_element(colours, {},
                                    [rgb](const Colour& colour) {
                                        int distance = 0;
                                        for (const int shift : {0, 8, 16}) {
                                            const int difference =
                                                (rgb >> shift & 0xFF) - (colour.rgb >> shift & 0xFF);
                                            distance += difference * difference;
                                        }
                                        return distance;
                                    })
        ->code;
}

/// For a colour's name or "#rrggbb".
std::optional<char> colour_code(const std::string& colour) {
    if (colour == "reset") return 'r';
    if (colour.size() == 7 && colour.starts_with('#')) {
        int rgb = 0;
        std::from_chars(colour.data() + 1, colour.data() + colour.size(), rgb, 16);
        return nearest_code(rgb);
    }
    const auto* named = std::ranges::find(colours, colour, &Colour::name);
    // An unknown or missing name gives nothing, so that the caller keeps the inherited colour.
    if (named == std::end(colours)) return std::nullopt;
    return named->code;
}

struct Writer {
    std::string text;
    /// Unknown after a piece that brought codes of its own.
    std::optional<Style> current = Style{};

    void add_piece(const std::string& piece, Style style) {
        if (piece.empty()) return;
        // A colour code also ends bold in the game, so the colour goes first and "§l" after it,
        // and leaving bold needs no code of its own. Plain "Hi" and then bold red "you" give
        // "Hi§c§lyou".
        if (style != current) text += std::string{"§"} + style.colour + (style.bold ? "§l" : "");
        text += piece;
        current = contains(piece, "§") ? std::nullopt : std::optional{style};
    }

    void add_component(const Json& component, Style style) {
        style.colour = colour_code(text_at(component, "color")).value_or(style.colour);
        // An explicit false switches inherited bold off; a missing value keeps it.
        style.bold = as_bool(json_at(component, "bold")).value_or(style.bold);
        add_piece(as_text(component).value_or(text_at(component, "text")), style);
        for (const auto& child : component.is_array() ? as_list(component) : list_at(component, "extra")) {
            add_component(child, style);
        }
    }
};

}  // namespace

std::string description_text(const Json& description) {
    Writer writer;
    writer.add_component(description, {});
    return writer.text;
}

}  // namespace qm::instances
