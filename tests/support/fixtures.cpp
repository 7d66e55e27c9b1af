/*
 * Gives the tests their common ground: settings that point into a temporary folder, thrown errors
 * turned into text, waiting by polling, and maps of contents that become folders or zip archives
 * and back.
 */
#include "support/fixtures.h"

#include <zip.h>

#include <thread>

#include "base/error.h"
#include "base/text.h"

namespace qm::test {

// The settings are replaced as a whole, so that nothing an earlier test changed in them remains.
LauncherTest::LauncherTest() {
    auto settings = default_settings();
    settings.data_dir = to_text(scratch("Žluť data"));
    settings.language = "en";
    update_settings([&](Settings& held) { held = settings; });
}

std::string error_of(const std::function<void()>& work) {
    try {
        work();
        return "no error";
    } catch (const std::exception& error) {
        return error_text(error);
    }
}

std::string refusal_of(const std::function<void()>& work) {
    try {
        work();
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
    return "not refused";
}

bool eventually(const std::function<bool()>& condition) {
    // Generous, since Wine now and then stalls every program for half a minute while it starts its services.
    const auto deadline = Clock::now() + 60s;
    // The condition is tried before the clock is looked at, so it is tried at least once.
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

void write_files(const fs::path& folder, const Files& files) {
    for (const auto& [name, bytes] : files) write_file(descendant_path(folder, name), bytes);
}

Files read_files(const fs::path& folder) {
    Files files;
    // A missing folder reads as no files. Empty folders leave no trace either, since only regular
    // files are entered.
    if (!is_folder(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        const auto name = replace_all(to_text(entry.path().lexically_relative(folder)), "\\", "/");
        if (entry.is_regular_file()) files[name] = read_file(entry);
    }
    return files;
}

void write_zip(const fs::path& archive, const Files& entries) {
    make_parent_folder(archive);
    auto* writer = zip_open(to_text(archive).c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(writer, nullptr);
    for (const auto& [name, bytes] : entries) {
        // libzip reads these bytes only in zip_close, and the 0 leaves them to their owner, so
        // `entries` must stay unchanged until then.
        zip_file_add(writer, name.c_str(), zip_source_buffer(writer, bytes.data(), bytes.size(), 0),
                     ZIP_FL_ENC_UTF_8);
    }
    ASSERT_EQ(zip_close(writer), 0);
}

}  // namespace qm::test
