#include "app/modes/content.h"

#include "app/debug_form.h"
#include "base/console.h"
#include "base/files.h"
#include "base/tasks.h"
#include "content/install.h"
#include "content/packs/export.h"
#include "content/packs/import.h"
#include "content/packs/modpack.h"
#include "core/data_dir.h"
#include "instances/store.h"

namespace qm::app {
namespace {

std::string time_since(Clock::time_point start) {
    return debug_form(Clock::now() - start);
}

std::size_t tracked_count(const instances::Instance& instance) {
    return content::load_tracked(instance.id).size();
}

}  // namespace

void run_import(const ModeArguments& arguments) {
    const auto instance = content::import_pack_archive(to_path(arguments.at_or(0)));
    print_line(fmt::format("imported: {} ({} {} {})", instance.id, instance.mc_version, instance.loader,
                           instance.loader_version));
}

void run_install(const ModeArguments& arguments) {
    if (arguments.values.size() < 3) {
        print_error_line("--install needs an instance, a source and a project");
        end_process(2);
    }
    const auto report =
        content::install_content_items(arguments.at_or(0), {arguments.at_or(1), arguments.at_or(2)});
    print_line(fmt::format("installed: {}\nmanual: {}\nskipped: {}", debug_form(report.installed),
                           debug_form(report.manual), debug_form(report.skipped)));
}

void run_modpack_test(const ModeArguments& arguments) {
    const auto slug = arguments.at_or(0, "fabulously-optimized");
    const auto archive = data_dir() / "cache" / "modpack-test.zip";

    auto start = Clock::now();
    const auto installed = content::install_modpack_version(std::string{content::modrinth_source}, slug, {});
    print_line(
        fmt::format("install {}: {}, {} tracked files", slug, time_since(start), tracked_count(installed)));

    start = Clock::now();
    content::export_pack_zip(installed.id, archive);
    print_line(fmt::format("export: {}, {} KB", time_since(start), fs::file_size(archive) / 1024));

    start = Clock::now();
    const auto imported = content::import_pack_archive(archive);
    print_line(fmt::format("re-import: {}, {} tracked files", time_since(start), tracked_count(imported)));

    remove_quietly(archive);
    instances::remove_instance_dir(installed.id);
    instances::remove_instance_dir(imported.id);
    print_line("MODPACK TEST OK");
}

}  // namespace qm::app
