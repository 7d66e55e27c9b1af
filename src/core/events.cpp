/*
 * Passes named JSON events to the host and, when there is none, prints progress to the console
 * instead. `ProgressTask` reports through `emit_progress`, so its steps and its end take the same
 * path.
 */
#include "core/events.h"

#include <algorithm>

#include "base/console.h"
#include "base/text.h"
#include "host/host.h"

namespace qm {
namespace {

struct ProgressPayload {
    std::string_view task;
    std::string_view label;
    std::uint64_t done;
    std::uint64_t total;

    static void fields(auto& self, auto&& field) {
        field("task", self.task);
        field("label", self.label);
        field("done", self.done);
        field("total", self.total);
    }
};

// One character outside this set, such as a space or a dot, makes `emit_event_text` drop the event
// silently.
bool is_event_name(std::string_view name) {
    return std::ranges::all_of(to_code_points(name), [](char32_t c) {
        return is_letter_or_digit(c) || c == U'-' || c == U'/' || c == U':' || c == U'_';
    });
}

}  // namespace

void emit_event_text(std::string_view name, std::string payload_json) {
    auto* host = host::host_handle();
    if (host && is_event_name(name)) host->emit(std::string{name}, std::move(payload_json));
}

void emit_progress(std::string_view task, std::string_view label, std::uint64_t done, std::uint64_t total) {
    if (host::host_handle()) {
        emit_json_event("progress", ProgressPayload{task, label, done, total});
    } else if (done == 0 || done == total) {
        print_line(fmt::format("[{}] {} {}/{}", task, label, done, total));
    }
}

void ProgressTask::end() {
    // Only the first call sends, since the destructor calls this again. The end is sent as 1 of 0,
    // which is neither 0 nor equal to the total, so the console prints nothing for it.
    if (!std::exchange(ended_, true)) emit_progress(id_, "", 1, 0);
}

}  // namespace qm
