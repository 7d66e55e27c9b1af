#include "app/recovery.h"

#include "base/files.h"
#include "base/tasks.h"
#include "base/text.h"
#include "core/data_dir.h"
#include "core/data_move.h"
#include "core/exchange.h"
#include "core/logger.h"
#include "core/product.h"
#include "core/run_names.h"
#include "core/staging.h"
#include "core/work_notes.h"
#include "instances/listing.h"
#include "instances/store.h"
#include "platform/disk.h"

namespace qm::app {
namespace {

using instances::list_folder_quietly;

/// The folders of the data directory where work is staged, and how many levels down. That reaches the
/// entries of "saves" and "mods", but never looks into a world; and every game file, however deep its
/// library's group lies.
constexpr std::pair<const char*, int> staging_places[] = {
    {".", 1}, {"instances", 4}, {"backups", 3}, {"cache", 2}, {"skins", 1}, {"java", 1}, {"meta", 12}};

/// True for the first of the runs that are going on, and it stays so until that one ends.
bool is_first_run() {
    static const auto lock = [] {
        std::error_code ignored;
        fs::create_directories(work_notes_dir(), ignored);
        return platform::ExclusiveFile::open(work_notes_dir() / "lock");
    }();
    return lock != nullptr;
}

bool is_left_staged(const fs::path& path) {
    // The zip library writes under the staged name with an extension of its own.
    const bool staged = is_staged(path) || is_staged(path.stem()) || is_staged(path.stem().stem());
    return staged && !is_of_this_run(without_prefix(file_name_of(path), "."));
}

void remove_staged(const fs::path& folder, int levels) {
    for (const auto& entry : list_folder_quietly(folder)) {
        if (is_left_staged(entry)) {
            remove_quietly(entry);
        } else if (std::error_code ignored; levels > 1 && entry.is_directory(ignored)) {
            remove_staged(entry, levels - 1);
        }
    }
}

/// Their names do not tell the run, so they are listed before this one makes any.
std::vector<fs::path> work_folders(const fs::path& cache) {
    std::vector<fs::path> folders;
    for (const auto& parent : {cache, cache / "import", cache / "modpack-download"}) {
        for (const auto& entry : list_folder_quietly(parent)) {
            if (file_name_of(entry).starts_with("work-")) folders.push_back(entry);
        }
    }
    return folders;
}

}  // namespace

void recover_interrupted_work() try {
    const auto data = data_dir();
    // Its drive may be unplugged, and then the notes must wait for it.
    if (!is_folder(data)) return;
    // What an exchange has set aside looks like any other leftover, so nothing goes before that is back.
    if (!take_back_interrupted_exchanges() || !is_first_run()) return;
    instances::remove_interrupted_instances();
    spawn([data, folders = work_folders(data / "cache")] {
        settle_interrupted_move();
        for (const auto& folder : folders) remove_quietly(folder);
        for (const auto& [place, levels] : staging_places) remove_staged(data / place, levels);
        for (const auto& folder : {settings_dir(), work_notes_dir()}) remove_staged(folder, 1);
    });
} catch (const std::exception& error) {
    root_logger.warn("could not look for interrupted work: {}", error_text(error));
}

void shield_unfinished_work() {
    is_first_run();
}

}  // namespace qm::app
