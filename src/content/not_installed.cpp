/*
 * Logs each file that couldn't be installed and gathers the names for one error toast. The toast
 * shows only what was noted before tell runs, so tell belongs after the last note.
 */
#include "content/not_installed.h"

#include "base/text.h"
#include "core/language.h"

namespace qm::content {
namespace {

constexpr std::size_t names_in_a_toast = 5;

}  // namespace

void NotInstalled::note(const Instance& instance, std::string name, std::string_view reason) {
    logger_.warn("{}: {} was not installed: {}", instance.id, name, reason);
    // A repeated name is logged again but stored once, so the toast counts distinct names. The
    // move comes last, as the log and the search still read the name.
    if (std::ranges::find(names_, name) == names_.end()) names_.push_back(std::move(name));
}

void NotInstalled::note_failed(const Instance& instance, const InstallReport& report) {
    for (const auto& [name, reason] : report.failed) note(instance, name, reason);
}

void NotInstalled::tell(const Instance& instance) const {
    if (names_.empty()) return;
    const auto text = tr("{}: některé soubory se nepodařilo nainstalovat ({}): {}. Podrobnosti jsou v logu.",
                         "{}: some files couldn't be installed ({}): {}. The log has the details.",
                         instance.name, names_.size(), join_first(names_, names_in_a_toast, ", "));
    emit_json_event("toast", Json{{"text", text}, {"kind", "error"}});
}

}  // namespace qm::content
