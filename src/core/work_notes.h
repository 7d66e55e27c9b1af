#pragma once

#include <functional>

#include "base/json.h"
#include "base/paths.h"
#include "base/pinned.h"

// Work that takes more than one rename first writes down what it is about to do. If the launcher is killed,
// the note tells the next start what to take back or to finish.
namespace qm {

/// In the settings folder, so that it stays put while the data directory moves.
fs::path work_notes_dir();

/// On the disk from the moment it is made until the work has ended.
class WorkNote : private Pinned {
public:
    WorkNote(std::string_view kind, const Json& facts);
    ~WorkNote();

    /// Ends the work before the object ends; throws unless the note is gone for good.
    void close();

    /// Leaves the note to the next start.
    void keep() { kept_ = true; }

private:
    fs::path file_;
    bool kept_ = false;
};

/// Hands `settle` each note of this kind that an earlier run has left, and removes it. When that throws, the
/// note stays for the next start and the answer is false.
bool settle_work_notes(std::string_view kind, const std::function<void(const Json&)>& settle);

}  // namespace qm
