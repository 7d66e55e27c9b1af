/*
 * Reads "fabric.mod.json" out of the archives in an instance's mods folder and arranges the
 * results by id. Several archives are read in parallel, and read_mods goes through a cache that
 * lasts as long as the process and is keyed by path, so all instances share it. scan_mods builds a
 * lookup by id and alias from those records, while duplicated_mods takes the plain list, which
 * still holds the copies that the lookup would merge.
 */
#include "health/compat/mods.h"

#include <algorithm>

#include "base/files.h"
#include "base/guarded.h"
#include "base/tasks.h"
#include "base/zip_reader.h"
#include "content/or_empty.h"

namespace qm::health {
namespace {

constexpr std::size_t largest_metadata = 4 << 20;
constexpr std::size_t archives_at_a_time = 4;

// A single range becomes a list of one. A value that is neither a text nor a list counts as "*",
// so the declaration itself is kept.
Declarations read_declarations(const Json& object) {
    Declarations declarations;
    for (const auto& [id, ranges] : as_object(object)) {
        declarations[id] = ranges.is_array() ? as_texts(ranges) : Texts{as_text(ranges).value_or("*")};
    }
    return declarations;
}

std::optional<ModMeta> parse_metadata(std::string text) {
    if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
    // Many descriptions hold raw line breaks, which JSON forbids inside a string.
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    const auto root = parse_json(text);
    const auto id = as_text(json_at(root, "id"));
    if (!id) return std::nullopt;
    // A text of 1 KiB may keep 4096 aliases, one of 4 MiB only a single one. The text has already
    // yielded an id, so the division below is never by zero.
    auto aliases = as_texts(json_at(root, "provides"));
    // Each alias costs a copy of the whole record. A real mod has room for hundreds.
    aliases.resize(std::min(aliases.size(), largest_metadata / text.size()));
    return ModMeta{.id = *id,
                   .version = as_text(json_at(root, "version")).value_or(std::string{unknown_version}),
                   .provides = std::move(aliases),
                   .depends = read_declarations(json_at(root, "depends")),
                   .breaks = read_declarations(json_at(root, "breaks"))};
}

struct KnownArchive {
    std::optional<std::uint64_t> size;
    std::optional<WallClock::time_point> modified;
    std::optional<ModMeta> mod;
};

/// Every launch scans every mod, and opening a large archive takes milliseconds.
std::optional<ModMeta> remembered_metadata(const fs::path& archive) {
    static Guarded<std::map<fs::path::string_type, KnownArchive>> known;
    // Size and time are taken before the archive is read. If it changes during the read, the
    // record carries the old values and the next call reads it again.
    const auto size = size_of_file(archive);
    const auto modified = modified_time(archive);
    {
        // The lock ends with this block, so other threads are not held up while an archive is
        // being read.
        const auto archives = known.lock();
        const auto found = archives->find(archive.native());
        if (found != archives->end() && found->second.size == size && found->second.modified == modified) {
            return found->second.mod;
        }
    }
    // A file that is this fresh could change again without getting another time.
    const bool settled = modified && WallClock::now() - *modified > 2s;
    auto mod = read_mod_metadata(archive);
    // Archives without usable metadata are remembered too, with an empty `mod`.
    if (settled) known.lock()->insert_or_assign(archive.native(), KnownArchive{size, modified, mod});
    return mod;
}

}  // namespace

std::optional<ModMeta> read_mod_metadata(const fs::path& archive) {
    auto mod = content::or_empty([&] {
        // A missing entry is read as JSON null, which has no id and so gives no mod.
        return parse_metadata(ZipReader{archive}.read("fabric.mod.json", largest_metadata).value_or("null"));
    });
    if (mod) mod->file = file_name_of(archive);
    return mod;
}

std::vector<ModMeta> read_each_mod(const InstanceId& instance,
                                   const std::function<std::optional<ModMeta>(const fs::path&)>& read) {
    const auto folder = mods_dir(instance);
    const auto names = list_jar_names(folder);
    std::vector<std::optional<ModMeta>> found(names.size());
    // `read` runs on several threads at once and must allow that. Each call writes only its own
    // slot, which keeps the folder's order without a lock.
    parallel_for(names.size(), archives_at_a_time,
                 [&](std::size_t index) { found[index] = read(folder / to_path(names[index])); });

    std::vector<ModMeta> mods;
    for (auto& mod : found) {
        if (mod) mods.push_back(std::move(*mod));
    }
    return mods;
}

std::vector<ModMeta> read_mods(const InstanceId& instance) {
    return read_each_mod(instance, remembered_metadata);
}

ModMap scan_mods(const InstanceId& instance) {
    ModMap mods;
    for (const auto& mod : read_mods(instance)) {
        for (const auto& alias : mod.provides) mods.try_emplace(alias, mod);
        // A mod's own id replaces an alias entered earlier, while an alias never replaces
        // anything. If one mod provides "x" and another has the id "x", then "x" leads to the
        // second in either order.
        mods[mod.id] = mod;
    }
    return mods;
}

std::map<std::string, std::vector<ModMeta>> duplicated_mods(const std::vector<ModMeta>& mods) {
    std::map<std::string, std::vector<ModMeta>> copies;
    for (const auto& mod : mods) copies[mod.id].push_back(mod);
    std::erase_if(copies, [](const auto& entry) { return entry.second.size() < 2; });
    return copies;
}

}  // namespace qm::health
