#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/pinned.h"
#include "base/record.h"

// Events go to the pages of every window. Sending never fails, and without a host nothing is sent.
namespace qm {

void emit_event_text(std::string_view name, std::string payload_json);

/// The payload is a `Json`, a record, or anything else that `to_json` takes.
template <class Payload = Json>
void emit_json_event(std::string_view name, const Payload& payload = nullptr) {
    emit_event_text(name, to_json_text(payload));
}

/// In a command-line mode, prints the start and the end of a range to standard output instead.
void emit_progress(std::string_view task, std::string_view label, std::uint64_t done, std::uint64_t total);

/// A long task as the pages see it. However it ends, they are told.
class ProgressTask : private Pinned {
public:
    explicit ProgressTask(std::string id) : id_{std::move(id)} {}
    ~ProgressTask() { end(); }

    const std::string& id() const { return id_; }
    void report(std::string_view label, std::uint64_t done = 0, std::uint64_t total = 1) const {
        emit_progress(id_, label, done, total);
    }
    /// Ends the task before the object ends.
    void end();

private:
    std::string id_;
    bool ended_ = false;
};

}  // namespace qm
