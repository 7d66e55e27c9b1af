/*
 * Writes a JSON note for each unfinished job, with the job's kind as the file's extension, and
 * hands notes left by earlier runs to a callback that settles them. The run's mark in the file
 * name keeps jobs still in progress from being settled under their owner.
 */
#include "core/work_notes.h"

#include "base/files.h"
#include "core/json_files.h"
#include "core/logger.h"
#include "core/product.h"
#include "core/run_names.h"
#include "platform/disk.h"

namespace qm {
namespace {

constexpr Logger logger{"recovery"};

}  // namespace

fs::path work_notes_dir() {
    return settings_dir() / "unfinished";
}

WorkNote::WorkNote(std::string_view kind, const Json& facts)
    : file_{work_notes_dir() / to_path(fmt::format("{}.{}", unique_name(), kind))} {
    replace_file(file_, compact_json(facts));
}

WorkNote::~WorkNote() {
    if (!kept_) remove_quietly(file_);
}

void WorkNote::close() {
    fs::remove(file_);
    // Without this a power cut could bring the removed note back, and the next start would settle
    // work that had ended.
    platform::flush_folder(file_.parent_path());
}

bool settle_work_notes(std::string_view kind, const std::function<void(const Json&)>& settle) {
    bool all_settled = true;
    for (const auto& note : list_folder(work_notes_dir())) {
        if (extension_of(note) != kind || is_of_this_run(file_name_of(note))) continue;
        try {
            logger.info("settling an interrupted {}", kind);
            settle(read_file_checked(note));
            // Removed only after `settle` returns, so a crash in between hands the same note over
            // again: `settle` must bear a repeat.
            fs::remove(note);
        } catch (const std::exception& error) {
            logger.warn("could not settle {}: {}", to_text(note), error_text(error));
            all_settled = false;
        }
    }
    return all_settled;
}

}  // namespace qm
