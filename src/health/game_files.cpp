/*
 * Finds an instance's mods folder and reads listings, texts and the latest log for the other
 * health tools. Text that cannot be read or is not UTF-8 comes back as nothing from try_read_text;
 * latest_log turns that into an empty text, and latest_log_tail builds on it.
 */
#include "health/game_files.h"

#include "base/files.h"
#include "base/text.h"
#include "content/kinds.h"
#include "instances/listing.h"

namespace qm::health {

fs::path mods_dir(const InstanceId& instance) {
    return content::kind_dir(instance, content::ContentKind::Mod);
}

std::vector<fs::path> entries_of(const fs::path& folder) {
    const auto entries = instances::list_folder_quietly(folder);
    return {entries.begin(), entries.end()};
}

Texts list_jar_names(const fs::path& folder) {
    Texts names;
    for (const auto& entry : entries_of(folder)) {
        if (auto name = file_name_of(entry); name.ends_with(".jar")) names.push_back(std::move(name));
    }
    return names;
}

std::optional<std::string> try_read_text(const fs::path& file) {
    auto bytes = try_read_file(file);
    if (!bytes || !is_utf8(*bytes)) return std::nullopt;
    return bytes;
}

std::string latest_log(const InstanceId& instance) {
    return try_read_text(instances::game_dir(instance) / "logs" / "latest.log").value_or("");
}

Texts latest_log_tail(const InstanceId& instance) {
    constexpr std::size_t kept_lines = 500;
    auto lines = split_lines(latest_log(instance));
    // Drops from the front, as the end of a log tells most: of 620 lines the first 120 go.
    if (lines.size() > kept_lines) lines.erase(lines.begin(), lines.end() - kept_lines);
    return lines;
}

}  // namespace qm::health
