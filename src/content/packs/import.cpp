#include "content/packs/import.h"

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

namespace qm::content {
namespace {

Instance import_quelmar_export(const Json& manifest, const UnpackedPack& unpacked) {
    auto instance = install_shared_pack(manifest);
    instances::copy_into_game_dir(unpacked.folder / "overrides", instance.id);
    return instance;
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

void extract_zip(const fs::path& archive, const fs::path& folder) {
    const ZipReader reader{archive};
    for (const auto& entry : reader.entries()) {
        // Some Windows tools write their own separator.
        const auto name = replace_all(entry.name, "\\", "/");
        if (entry.is_link) fail("\"{}\" is a link", entry.name);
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
    with_context(tr("Soubor není platný modpack (zip)", "The file isn't a valid modpack (zip)"),
                 [&] { extract_zip(archive, folder.path()); });
    for (const auto& format : pack_formats) {
        const auto manifest = folder.path() / format.manifest;
        if (path_exists(manifest))
            return format.install(read_file_checked(manifest),
                                  {folder.path(), to_text(archive.stem()), handle});
    }
    throw ErrorChain{
        tr("Neznámý formát — podporuji .mrpack, CurseForge .zip, Kivo .kivopack a Quelmar export",
           "Unknown format — supported are .mrpack, CurseForge .zip, Kivo .kivopack and Quelmar exports")};
}

}  // namespace qm::content
