/*
 * Prepares the option files of the game and of Sodium for a launch. Recording mode overrides a
 * fixed set of options and keeps the player's values in a side file, whose existence alone marks
 * the mode as on: entering creates it, leaving restores from it and deletes it. Defaults and
 * Sodium's options are written only where their file does not exist yet.
 */
#include "game/game_options.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "core/json_files.h"
#include "game/option_lines.h"
#include "instances/listing.h"

namespace qm::game {
namespace {

const OptionLines recording_options{
    {"bobView", "false"},           {"fovEffectScale", "0.0"},         {"screenEffectScale", "0.0"},
    {"darknessEffectScale", "0.0"}, {"damageTiltStrength", "0.0"},     {"showAutosaveIndicator", "false"},
    {"tutorialStep", "none"},       {"onboardAccessibility", "false"}, {"narrator", "0"},
};

void set_option_lines(OptionLines& options, const OptionLines& wanted) {
    for (const auto& [key, value] : wanted) set_option_line(options, key, value);
}

void enter_recording_mode(const fs::path& file, const fs::path& saved_copy) {
    auto options = read_option_lines(file);
    // On a second launch in recording mode the options already hold the recording values, and
    // saving those would lose the player's own.
    if (!path_exists(saved_copy)) {
        OptionLines saved;
        for (const auto& line : recording_options) {
            // An option that the player's file lacks is left out of the copy, which later tells
            // leaving to remove it.
            if (const auto value = option_value(options, line.key)) saved.push_back({line.key, *value});
        }
        // Saved before the options change, so that a launch ended in between loses nothing.
        write_option_lines(saved_copy, saved);
    }
    set_option_lines(options, recording_options);
    write_option_lines(file, options);
}

void leave_recording_mode(const fs::path& file, const fs::path& saved_copy) {
    auto options = read_option_lines(file);
    const auto saved = read_option_lines(saved_copy);
    // If the player had bobView as "true" and no narrator line, this drops narrator, and the step
    // after it sets bobView back to "true".
    std::erase_if(options, [&](const OptionLine& line) {
        return option_value(recording_options, line.key) && !option_value(saved, line.key);
    });
    set_option_lines(options, saved);
    write_option_lines(file, options);
    // Goes last: until the options are written, the copy is what a repeated attempt restores from.
    fs::remove(saved_copy);
}

bool has_sodium_jar(const fs::path& mods) {
    // A folder that cannot be listed holds no Sodium that the game could load either.
    return std::ranges::any_of(instances::list_folder_quietly(mods), [](const auto& entry) {
        return to_lower(file_name_of(entry.path())).starts_with("sodium-fabric");
    });
}

/// 0 leaves the choice to Sodium.
int chunk_builder_threads(unsigned threads) {
    // For example, 4 threads give 1, 8 give 2, 12 give 3 and 16 give 0.
    return threads <= 4 ? 1 : threads <= 8 ? 2 : threads <= 12 ? 3 : 0;
}

}  // namespace

void write_default_options(const fs::path& game_dir) {
    const auto file = options_file(game_dir);
    if (!path_exists(file)) write_option_lines(file, {{"onboardAccessibility", "false"}});
}

void apply_recording_options(bool recording_mode, const fs::path& game_dir) {
    const auto saved_copy = game_dir / ".quelmar" / "options.before-recording.txt";
    if (recording_mode) {
        enter_recording_mode(options_file(game_dir), saved_copy);
    } else if (path_exists(saved_copy)) {
        leave_recording_mode(options_file(game_dir), saved_copy);
    }
}

fs::path sodium_options_file(const fs::path& game_dir) {
    return game_dir / "config" / "sodium-options.json";
}

void tune_sodium_options(const fs::path& game_dir, unsigned threads) {
    const auto file = sodium_options_file(game_dir);
    if (path_exists(file) || !has_sodium_jar(game_dir / "mods")) return;
    write_json(file, {{"performance", {{"chunk_builder_threads", chunk_builder_threads(threads)}}},
                      {"advanced", {{"use_advanced_staging_buffers", false}}}});
}

}  // namespace qm::game
