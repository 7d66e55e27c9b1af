#include "health/optimizer/duplicates.h"

#include <algorithm>

#include "base/text.h"
#include "base/zip_reader.h"
#include "content/or_empty.h"
#include "health/compat/versions.h"

namespace qm::health {
namespace {

constexpr std::size_t largest_metadata = 4 << 20;

/// U+0000 to U+001F and U+007F to U+009F.
bool is_control(char32_t code_point) {
    return code_point <= 0x1F || (code_point >= 0x7F && code_point <= 0x9F);
}

/// The id and version of a jar's metadata, read as it stands: unlike `read_mod_metadata`, it takes no line
/// break inside a text, and a version must be written out.
std::optional<ModMeta> read_id_and_version(const fs::path& jar) {
    return content::or_empty([&]() -> std::optional<ModMeta> {
        const auto text = ZipReader{jar}.read("fabric.mod.json", largest_metadata);
        if (!text || !is_utf8(*text)) return std::nullopt;
        const auto root =
            parse_json_strictly(trim_if(*text, is_control), [](std::string_view) { return false; });
        auto id = as_text(json_at(root, "id"));
        auto version = as_text(json_at(root, "version"));
        if (!id || !version) return std::nullopt;
        return ModMeta{.id = std::move(*id), .version = std::move(*version), .file = file_name_of(jar)};
    });
}

/// The loader lists what it loads as a tree of lines such as "   |-- sodium 0.5.8".
std::optional<std::string> loaded_version_in_log(const Texts& log, const std::string& id) {
    bool listing = false;
    for (const auto& line : log) {
        if (!listing) {
            listing = contains(line, "Loading ") && contains(line, " mods:");
            continue;
        }
        auto entry = trim_start(line);
        entry.remove_prefix(std::min(entry.find_first_not_of(" |-"), entry.size()));
        if (!entry.starts_with(id)) continue;
        const auto rest = entry.substr(id.size());
        // "sodium-extra 0.5" is not sodium's line.
        if (trim_start(rest).size() == rest.size()) continue;
        const auto words = split_at_spaces(rest);
        return words.empty() ? std::nullopt : std::optional{words.front()};
    }
    return std::nullopt;
}

}  // namespace

std::vector<ModMeta> find_older_duplicates(const InstanceId& instance) {
    const auto duplicated = duplicated_mods(read_each_mod(instance, read_id_and_version));
    if (duplicated.empty()) return {};

    const auto log = split_lines(latest_log(instance));
    std::vector<ModMeta> older;
    for (const auto& [id, copies] : duplicated) {
        const auto loaded = loaded_version_in_log(log, id);
        if (!loaded) continue;
        const auto was_loaded = [&](const ModMeta& copy) {
            return without_build(copy.version) == without_build(*loaded);
        };
        if (std::ranges::any_of(copies, was_loaded))
            std::ranges::remove_copy_if(copies, std::back_inserter(older), was_loaded);
    }
    return older;
}

}  // namespace qm::health
