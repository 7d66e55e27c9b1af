/*
 * Compares a player's video settings with limits for the computer's tier and turns each excess
 * into a proposed change. The option table pairs a key with a test of its current value and the
 * text to write instead; planning runs the file's lines through that table and labels both values
 * for display. The id of a change carries the key and the raw new value, while the labels are only
 * for reading. Writing is a separate step that edits the file's text in place, so untouched lines
 * keep their bytes.
 */
#include "health/optimizer/video.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "base/text.h"
#include "core/language.h"
#include "health/game_files.h"

namespace qm::health {
namespace {

using Test = std::function<bool(std::string_view value)>;

// One row of the table. The test sees the value as the file has it, and `proposed` is raw file
// text too, including quotes where they are needed.
struct VideoOption {
    bool applies;
    std::string key;
    std::string label;
    Test needs_change;
    std::string proposed;
};

// The lower bound is exclusive and the upper one inclusive: `above(0, 239)` accepts 60 and 239 but
// not 0, 240 or 260. A value that is not a number is never matched, so it is left alone.
Test above(std::int64_t limit, std::int64_t at_most = std::numeric_limits<std::int64_t>::max()) {
    return [=](std::string_view value) {
        const auto number = parse_number<std::int64_t>(without_prefix(trim(value), "+"));
        return number && *number > limit && *number <= at_most;
    };
}

/// Newer games write a quoted `name` where older ones wrote the `code`.
Test is(std::string_view code, std::string_view name = {}) {
    // `is("1", "fancy")` matches both 1 and "fancy" in quotes. The code must equal the whole
    // trimmed value, while the name may stand anywhere in it.
    return [=](std::string_view value) {
        return trim(value) == code || (!name.empty() && contains(value, name));
    };
}

std::vector<VideoOption> video_options(Tier tier) {
    const bool low = tier == Tier::Low;
    // The tier's numeric value indexes the two arrays below, so the values must stay within 0 to 2
    // and run from weak to strong.
    const int step = static_cast<int>(tier);
    const int render = std::array{8, 12, 16}[step];
    const int simulation = std::array{6, 8, 10}[step];
    // The table order is the order in which changes are listed. "graphicsMode" stands here twice,
    // but the two rows have opposite conditions, so at most one applies to a tier.
    return {
        {low, "graphicsMode", tr("Grafika", "Graphics"), is("1", "fancy"), "0"},
        {low, "renderClouds", tr("Mraky", "Clouds"), is("true", "true"), "\"fast\""},
        {low, "particles", tr("Částice", "Particles"), is("0"), "1"},
        {tier != Tier::High, "entityShadows", tr("Stíny entit", "Entity shadows"), is("true"), "false"},
        {true, "maxFps", tr("Limit FPS", "FPS limit"), above(0, 239), "260"},
        {true, "enableVsync", "VSync", is("true"), "false"},
        {true, "biomeBlendRadius", tr("Prolínání biomů", "Biome blend"), above(2), "1"},
        {!low, "graphicsMode", tr("Grafika", "Graphics"), is("2", "fabulous"), "1"},
        {true, "simulationDistance", tr("Simulační vzdálenost", "Simulation distance"), above(simulation),
         std::to_string(simulation)},
        {true, "renderDistance", tr("Dohled", "Render distance"), above(render), std::to_string(render)},
    };
}

struct ValueName {
    /// Both are words between spaces.
    std::string_view keys;
    // The alternatives that share one label, such as the old number and the newer name, written
    // here without quotes.
    std::string_view values;
    std::string_view czech;
    std::string_view english;
};

// The first row that fits both key and value wins. The same value can mean different things under
// different keys, so both are compared.
constexpr ValueName value_names[] = {
    {"maxFps", "260", "Neomezený", "Unlimited"},
    {"particles", "1", "Omezené", "Decreased"},
    {"particles", "0", "Všechny", "All"},
    {"enableVsync entityShadows renderClouds", "true", "Zapnuto", "On"},
    {"enableVsync entityShadows renderClouds", "false", "Vypnuto", "Off"},
    {"renderClouds", "fast", "Rychlé", "Fast"},
    {"graphicsMode", "2 fabulous", "Úžasná", "Fabulous"},
    {"graphicsMode", "1 fancy", "Pěkná", "Fancy"},
    {"graphicsMode", "0 fast", "Rychlá", "Fast"},
};

bool is_among(std::string_view words, std::string_view word) {
    return std::ranges::count(split_words(words), word) > 0;
}

// Strips every quote at both ends. Text that is empty or all quotes gives an empty view, and past
// that check the search from the end must find a character.
std::string_view without_quotes(std::string_view text) {
    const auto first = text.find_first_not_of('"');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of('"') - first + 1);
}

}  // namespace

// Takes the named values first, then the units: "260" for "maxFps" becomes "Unlimited" before the
// FPS form can apply, while "60" becomes "60 FPS". What fits nothing is shown as written, without
// its quotes.
std::string video_option_label(std::string_view key, std::string_view written) {
    const auto value = without_quotes(trim(written));
    for (const auto& name : value_names) {
        if (is_among(name.keys, key) && is_among(name.values, value)) return tr(name.czech, name.english);
    }
    if (key == "maxFps") return fmt::format("{} FPS", value);
    if (key.ends_with("Distance")) {
        // A value that is not a whole number takes the form of many.
        const auto count = parse_number<long long>(without_prefix(value, "+")).value_or(0);
        const auto form = count_form(count, ui_is_english(), {"{} chunk", "{} chunky", "{} chunků"},
                                     {"{} chunk", "{} chunks"});
        // The number only chose the plural form; the text itself is put in, so an odd value is
        // still shown as the file has it. The form is picked at run time, hence `fmt::runtime`.
        return fmt::format(fmt::runtime(form), value);
    }
    return std::string{value};
}

game::OptionLines read_game_options(const fs::path& file) {
    game::OptionLines options;
    for (const auto& line : split_lines(try_read_text(file).value_or(""))) {
        const auto colon = line.find(':');
        // The check for a missing colon matters: `npos + 1` wraps to 0, and the whole line would
        // become its own value.
        options.push_back({line.substr(0, colon), colon == std::string::npos ? "" : line.substr(colon + 1)});
    }
    return options;
}

std::vector<OptimizeChange> plan_video_changes(const game::OptionLines& options, Tier tier) {
    std::vector<OptimizeChange> changes;
    for (const auto& [applies, key, label, needs_change, proposed] : video_options(tier)) {
        const auto current = game::option_value(options, key);
        // The test dereferences the value, so the check that the file has the option must come
        // before it.
        if (!applies || !current || !needs_change(*current)) continue;
        // On the low tier "renderDistance:16" gives an id that ends in "renderDistance=8", shown
        // as going from "16 chunks" to "8 chunks" in English.
        changes.push_back({.id = change_id::option_prefix + key + "=" + proposed,
                           .group = "video",
                           .title = label,
                           .from = video_option_label(key, *current),
                           .to = video_option_label(key, proposed)});
    }
    return changes;
}

bool replace_option(std::string& text, std::string_view key, std::string_view value) {
    // A line break in the key or value would split the line in two, and a key with a colon can
    // never equal the part before the first colon.
    if (contains(key, ":") || contains(key, "\n") || contains(value, "\n")) return false;
    for (std::size_t start = 0; start < text.size();) {
        const auto line_break = text.find('\n', start);
        // On a last line without a break `npos` is the larger number, so the end of the text is
        // taken.
        auto end = std::min(line_break, text.size());
        // Leaves the carriage return of a Windows line ending outside the line, so the replacement
        // keeps it.
        if (line_break != std::string::npos && end > start && text[end - 1] == '\r') --end;
        const std::string_view line{text.data() + start, end - start};
        if (line.substr(0, line.find(':')) == key) {
            // Replaces all that follows the key: in "maxFps:60" the key takes 6 of 9 characters,
            // and the other 3 become ":260". A line that is only the key gains a colon and the
            // value. `line` may dangle after this, so the function returns at once.
            text.replace(start + key.size(), end - start - key.size(), fmt::format(":{}", value));
            return true;
        }
        // Without this stop, `npos + 1` would wrap to 0 and the search would start over forever.
        if (line_break == std::string::npos) break;
        start = line_break + 1;
    }
    return false;
}

}  // namespace qm::health
