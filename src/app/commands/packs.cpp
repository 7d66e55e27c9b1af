/*
 * Installs, imports and exports packs for the pages. The wrappers that create an instance from a
 * pack hold an InstanceWork for as long as the work runs, and the two that install a modpack also
 * announce that the instances changed.
 */
#include "app/commands/areas.h"
#include "base/guarded.h"
#include "content/packs/export.h"
#include "content/packs/import.h"
#include "content/packs/modpack.h"
#include "content/packs/new_pack.h"
#include "content/packs/share_code.h"
#include "core/downloads.h"
#include "core/instance_work.h"

namespace qm::app {
namespace {

using namespace content;

// Locals are destroyed in reverse order, so the announcement goes out, after success and failure
// alike, while `work` is still held.
Instance install_modpack(const std::string& source, const std::string& project,
                         const std::optional<std::string>& version) {
    const InstanceWork work{pack_install_work};
    // A failure, too, can leave an instance behind.
    const Finally announce{emit_instances_changed};
    return install_modpack_version(source, project, version);
}

std::uint64_t download_modpack(const std::string& source, const std::string& project,
                               const std::optional<std::string>& version, const std::string& name) {
    // The lambda copies its arguments, because references to them would dangle if it ran after
    // this call had returned the download's id. The work is claimed inside it, so the claim covers
    // the installation itself and not just the registration.
    return register_modpack_download(name, [=](DownloadHandle& handle) {
        const InstanceWork work{pack_install_work};
        install_modpack_version(source, project, version, &handle);
        emit_instances_changed();
    });
}

Instance import_pack(const fs::path& path) {
    const InstanceWork work{pack_install_work};
    return import_pack_archive(path);
}

Instance import_shared_pack(const std::string& code) {
    const InstanceWork work{pack_install_work};
    return import_code(code);
}

}  // namespace

void add_pack_commands(CommandTable& table) {
    table.task("install_modpack", {"source", "project", "version"}, install_modpack);
    table.serial("download_modpack", {"source", "project", "version", "name"}, download_modpack);
    table.task("import_pack", {"path"}, import_pack);
    table.task("export_pack", {"instance", "dest"}, export_pack_zip);
    table.serial("share_code", {"instance"}, share_code);
    table.task("import_code", {"code"}, import_shared_pack);
}

}  // namespace qm::app
