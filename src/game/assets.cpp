/*
 * Brings the asset files that a game version lists onto the disk and answers the folder that holds
 * them for the game. `resolve_assets` gets the index first, downloads what is missing from a store
 * keyed by hash, and then, if the index asks for it, copies the objects out under their readable
 * names. The copying reads from the store, so it has to come after the download.
 */
#include "game/assets.h"

#include <map>

#include "base/files.h"
#include "base/guarded.h"
#include "base/tasks.h"
#include "core/json_files.h"
#include "core/language.h"
#include "game/layout.h"
#include "game/libraries.h"

namespace qm::game {
namespace {

constexpr std::size_t assets_at_a_time = 48;
constexpr std::size_t checks_at_a_time = 4;

/// "ab/abcdef…", both in the store and on the server.
std::string object_name(const Json& object) {
    const auto hash = text_at(object, "hash");
    // The hash becomes part of a path and of an address, so only 40 lower-case hexadecimal digits
    // pass; a separator or dots could lead out of the store.
    if (hash.size() != 40 || hash.find_first_not_of("0123456789abcdef") != std::string::npos) {
        fail("invalid asset hash \"{}\"", hash);
    }
    return hash.substr(0, 2) + "/" + hash;
}

Json fetch_index(const Json& version) {
    const auto file = child_path(assets_dir() / "indexes", asset_index_name(version) + ".json");
    try {
        download_file(described_download(json_at(version, "assetIndex"), file));
    } catch (const ErrorChain&) {
        // Versions share an index in several editions, and without a network any of them will do.
        if (!is_file(file)) throw;
    }
    return read_file_checked(file);
}

/// Every start looks at thousands of files here, so it does as little as it can for those that are whole.
std::vector<DownloadItem> missing_objects(const Json& index, const fs::path& store) {
    // Pointers into `index` give the parallel loop positions to count by, so `index` must stay
    // unchanged until it ends.
    std::vector<const Json*> objects;
    for (const auto& [name, object] : as_object(json_at(index, "objects"))) objects.push_back(&object);

    // By name, because two assets with the same content are one file.
    Guarded<std::map<std::string, DownloadItem>> missing;
    parallel_for(objects.size(), checks_at_a_time, [&](std::size_t position) {
        const auto& object = *objects[position];
        const auto name = object_name(object);
        // Only path and size are filled in for the check, so no hash can be compared here; the
        // address and the hash follow for objects that must be fetched.
        DownloadItem item{.path = store / to_path(name), .size = as_unsigned(json_at(object, "size"))};
        if (is_downloaded(item)) return;
        item.url = "https://resources.download.minecraft.net/" + name;
        item.sha1 = text_at(object, "hash");
        // A second asset with the same hash finds the name taken and is dropped, so no two
        // downloads write to one path.
        missing.lock()->emplace(name, std::move(item));
    });

    std::vector<DownloadItem> items;
    for (auto& [name, item] : missing.copy()) items.push_back(std::move(item));
    return items;
}

void copy_by_name(const Json& index, const fs::path& store, const fs::path& folder) {
    for (const auto& [name, object] : as_object(json_at(index, "objects"))) {
        const auto source = store / to_path(object_name(object));
        const auto target = descendant_path(folder, name);
        // Equal sizes count as up to date, which spares reading either file.
        if (size_of_file(target) != size_of_file(source)) replace_with_copy(source, target);
    }
}

std::optional<fs::path> folder_of_copies(const Json& index, const std::string& name,
                                         const fs::path& game_dir) {
    // Asked first, so an index with both flags is copied into the game's folder. Comparing with
    // true makes a missing flag count as unset.
    if (as_bool(json_at(index, "map_to_resources")) == true) return game_dir / "resources";
    if (as_bool(json_at(index, "virtual")) == true) return child_path(assets_dir() / "virtual", name);
    return std::nullopt;
}

}  // namespace

std::string asset_index_name(const Json& version) {
    // The index's own id goes before the version's `assets` field, which serves when there is no
    // such id.
    return as_text(json_at(version, "assetIndex", "id")).value_or(text_at(version, "assets"));
}

fs::path resolve_assets(const Json& version, const fs::path& game_dir, const ProgressTask& progress) {
    if (!json_at(version, "assetIndex").is_object()) return assets_dir();
    const auto index = fetch_index(version);
    const auto store = assets_dir() / "objects";
    download_all(missing_objects(index, store), assets_at_a_time, progress.id(),
                 tr("Stahuji herní soubory", "Downloading game assets"), AfterFailure::GiveUp);

    const auto copies = folder_of_copies(index, asset_index_name(version), game_dir);
    if (copies) copy_by_name(index, store, *copies);
    return copies.value_or(assets_dir());
}

}  // namespace qm::game
