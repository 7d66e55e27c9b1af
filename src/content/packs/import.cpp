#include "content/packs/import.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "base/zip_reader.h"
#include "content/packs/curseforge_pack.h"
#include "content/packs/kivo.h"
#include "content/packs/mrpack.h"
#include "content/packs/shared_pack.h"
#include "core/data_dir.h"
#include "core/json_files.h"
#include "core/language.h"
#include "instances/store.h"
#include "platform/disk.h"

namespace qm::content {
namespace {

/// Room for some 30,000 mods. As parsed JSON it can take thirty times as much memory.
constexpr std::uint64_t largest_manifest = 16 << 20;
/// Copying and removing recurse once for each level.
constexpr int deepest_folder = 64;

Instance import_quelmar_export(const Json& manifest, const UnpackedPack& unpacked) {
    return install_shared_pack(manifest, unpacked.folder / "overrides");
}

struct PackFormat {
    /// At the top of the archive.
    const char* manifest;
    Instance (*install)(const Json& manifest, const UnpackedPack& unpacked);
};

/// The first whose manifest is there decides.
constexpr PackFormat pack_formats[] = {{shared_pack_file, import_quelmar_export},
                                       {"modrinth.index.json", install_mrpack},
                                       {"kivopack.json", import_kivo_pack},
                                       {"manifest.json", import_curseforge_pack}};

/// A small archive can hold terabytes. What it claims is enough to go by: no entry is read past its claim.
void check_room(const std::vector<ZipEntry>& entries, const fs::path& folder) {
    // Every file is unpacked and then copied into the instance.
    auto room = platform::free_bytes(folder).value_or(UINT64_MAX) / 2;
    for (const auto& entry : entries) {
        if (entry.size > room)
            throw ErrorChain{tr("Modpack se nevejde na disk", "The modpack doesn't fit on the disk")};
        room -= entry.size;
    }
}

void extract_zip(const ZipReader& reader, const fs::path& folder) {
    for (const auto& entry : reader.entries()) {
        // Some Windows tools write their own separator.
        const auto name = replace_all(entry.name, "\\", "/");
        if (entry.is_link) fail("\"{}\" is a link", entry.name);
        if (std::ranges::count(name, '/') > deepest_folder) fail("folders are nested too deeply");
        if (name == "./" || name == "/") continue;
        const auto path = descendant_path(folder, without_prefix(name, "./"));
        if (name.ends_with('/')) {
            fs::create_directories(path);
        } else {
            reader.extract(entry, path);
        }
    }
}

}  // namespace

Instance import_pack_archive(const fs::path& archive, DownloadHandle* handle) {
    const TemporaryFolder folder{data_dir() / "cache" / "import"};
    const auto invalid = tr("Soubor není platný modpack (zip)", "The file isn't a valid modpack (zip)");
    const auto reader = with_context(invalid, [&] { return ZipReader{archive}; });
    check_room(reader.entries(), folder.path());
    with_context(invalid, [&] { extract_zip(reader, folder.path()); });
    for (const auto& format : pack_formats) {
        const auto manifest = folder.path() / format.manifest;
        if (!path_exists(manifest)) continue;
        if (size_of_file(manifest) > largest_manifest) fail("{}: {}: too large", invalid, format.manifest);
        return format.install(read_file_checked(manifest), {folder.path(), to_text(archive.stem()), handle});
    }
    throw ErrorChain{
        tr("Neznámý formát — podporuji .mrpack, CurseForge .zip, Kivo .kivopack a Quelmar export",
           "Unknown format — supported are .mrpack, CurseForge .zip, Kivo .kivopack and Quelmar exports")};
}

}  // namespace qm::content
