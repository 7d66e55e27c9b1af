/*
 * Keeps one settings record in memory, loaded from the JSON file on first use, and writes changes
 * back by replacing that file. Secrets are plain in memory and sealed in the file: parsing reveals
 * them, saving seals them again. Readers get copies, while an update holds one lock from copying
 * the record to storing it, so that two updates cannot undo each other.
 */
#include "core/settings.h"

#include "base/files.h"
#include "base/guarded.h"
#include "core/data_dir.h"
#include "core/hardware.h"
#include "core/json_files.h"
#include "core/product.h"
#include "core/secrets.h"

namespace qm {
namespace {

constexpr std::string Settings::*secret_fields[] = {&Settings::curseforge_key, &Settings::obs_password};

std::optional<Settings> read_settings_file() {
    try {
        return parse_settings_file(read_file(settings_path()));
    } catch (const ErrorChain&) {
        return std::nullopt;
    }
}

struct HeldSettings {
    Guarded<Settings> record;
    /// The file could not be used when the record was loaded, so it is copied aside before it is replaced.
    bool file_was_passed_over = false;

    HeldSettings() {
        auto stored = read_settings_file();
        file_was_passed_over = !stored;
        record.set(stored ? std::move(*stored) : default_settings());
    }
};

HeldSettings& held_settings() {
    static HeldSettings held;
    return held;
}

/// With the secrets as the file has them.
Settings sealed_settings() {
    try {
        return Settings::from_json(read_file_checked(settings_path()));
    } catch (const ErrorChain&) {
        // With no usable file the stored secrets are blank, so nothing sealed is carried over.
        return {};
    }
}

std::string settings_file_text(Settings settings, const Settings& before) {
    const auto stored = sealed_settings();
    for (const auto secret : secret_fields) {
        // One that could not be decrypted today, say with the keyring locked, is written back whole.
        const bool was_unread = (before.*secret).empty() && is_protected_secret(stored.*secret);
        // Empty before and after the change means that nobody entered a new value, so the sealed
        // text survives. A new value replaces it, and a secret that was readable and has now been
        // cleared is stored empty.
        settings.*secret =
            was_unread && (settings.*secret).empty() ? stored.*secret : protect_secret(settings.*secret);
    }
    return pretty_json(to_json<OrderedJson>(settings));
}

}  // namespace

Settings Settings::from_json(const Json& value) {
    auto settings = default_settings();
    read_fields(value, settings, "struct Settings");
    return settings;
}

fs::path settings_path() {
    return settings_dir() / "settings.json";
}

Settings default_settings() {
    return {.data_dir = to_text(pick_default_data_dir()), .ram_mb = recommended_ram_mb(total_ram_mb())};
}

Settings parse_settings_file(std::string_view text) {
    auto settings = Settings::from_json(parse_json_strictly(text));
    for (const auto secret : secret_fields) settings.*secret = reveal_secret(settings.*secret);
    return settings;
}

Settings current_settings() {
    return held_settings().record.copy();
}

void update_settings(const std::function<void(Settings&)>& change) {
    auto& held = held_settings();
    const auto file = settings_path();
    const std::lock_guard one_save_at_a_time{store_lock(file)};
    auto settings = held.record.copy();
    change(settings);

    // The file is read again because it may have been damaged since it was loaded; the flag covers
    // one that failed then but reads well now.
    if (is_file(file) && (held.file_was_passed_over || !read_settings_file())) keep_unreadable_copy(file);
    // The held record must still be the one from before the change here, or an unread secret could
    // not be told from a cleared one.
    replace_file(file, settings_file_text(settings, held.record.copy()));
    held.file_was_passed_over = false;
    held.record.set(std::move(settings));
}

}  // namespace qm
