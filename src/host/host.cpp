/*
 * Carries calls, answers and events between the pages and the application. A page's message enters
 * through page_sent, which settles calls about the window itself and hands the rest to the
 * application. Answers and events share one locked outbox that any thread may fill; a task on the
 * window thread empties it and gives each window its messages as one JSON array. The window map
 * has no lock and belongs to the window thread, so work from other threads reaches it by post.
 */
#include "host/host.h"

#include <array>
#include <atomic>
#include <thread>

#include "base/record.h"
#include "base/tasks.h"
#include "base/text.h"

namespace qm::host {
namespace {

/// How long an event waits for others to cross to the pages with it.
constexpr Milliseconds gathering_time{4};

std::atomic<Host*> running_host;

// Actions without arguments or result, all answered with null. Calls that return a value or need
// more than one method have their own branches in answer_window_call.
const std::map<std::string_view, void (Window::*)()> window_actions{
    {"host:window.minimize", &Window::minimize},
    {"host:window.toggle_maximize", &Window::toggle_maximize},
    {"host:window.start_dragging", &Window::start_dragging},
    {"host:window.show", &Window::show},
    {"host:window.hide", &Window::hide},
    {"host:window.set_focus", &Window::focus},
};

/// A page puts the id first, so even a call that is nested too deeply to be read need not wait for ever.
std::string leading_id(std::string_view message) {
    // Works on the raw text: {"id":"7","command":... yields 7.
    const auto rest = without_prefix(message, R"({"id":")");
    return std::string{rest.substr(0, rest.find('"'))};
}

// Indexed by the number of the drag phase, so the order must match that enumeration; at() throws
// for a number beyond the last.
constexpr std::array drag_events{"host:drag-enter", "host:drag-over", "host:drag-drop", "host:drag-leave"};

}  // namespace

Ending Host::run(Application application) {
    application_ = std::move(application);
    post(application_.on_ready);
    run_loop();
    // The windows go while this is still the window thread, not later with the host.
    windows_.clear();
    return ending_;
}

void Host::end(Ending ending) {
    // The ending is written on the thread that reads it in run, so it needs no lock.
    post([this, ending] {
        ending_ = ending;
        stop_loop();
    });
}

void Host::with_window(std::string_view label, std::function<void(Window&)> work) {
    // The label is copied, because the caller's text may be gone when the task runs.
    post([this, label = std::string{label}, work = std::move(work)] {
        if (auto* window = find_window(label)) work(*window);
    });
}

void Host::emit(const std::string& event, const std::string& payload) {
    emit_to({}, event, payload);
}

void Host::emit_to(std::string_view label, const std::string& event, const std::string& payload) {
    // The payload is inserted unchanged, so it must be valid JSON: one broken payload would spoil
    // the whole batch.
    Message message{std::string{label},
                    fmt::format(R"({{"event":{},"payload":{}}})", to_json_text(event), payload)};
    auto outbox = outbox_.lock();
    outbox->push_back(std::move(message));
    // A message already in the outbox has a delivery on its way, from here or from answer, and
    // that delivery takes everything. So only the message that finds the outbox empty starts the
    // wait, on another thread to keep the window thread free.
    if (outbox->size() > 1) return;
    spawn([this] {
        std::this_thread::sleep_for(gathering_time);
        post([this] { deliver_outbox(); });
    });
}

void Host::open_window(const WindowOptions& options) {
    // The right side is evaluated first, so when make_window throws the map stays as it was. A
    // window already under this label is replaced.
    windows_[options.label] = make_window(options);
}

Window* Host::find_window(std::string_view label) {
    const auto found = windows_.find(label);
    return found == windows_.end() ? nullptr : found->second.get();
}

void Host::page_sent(const std::string& label, std::string_view message) {
    auto request = try_parse_json(message);
    const auto id = to_json_text(request ? text_at(*request, "id") : leading_id(message));
    // Captures copies, because the application may answer long after this call, from another
    // thread. For id 7 and the value true it sends {"id":"7","value":true}.
    const auto reply = [this, label, id](auto key, const std::string& json) {
        answer({label, fmt::format(R"({{"id":{},"{}":{}}})", id, key, json)});
    };
    if (!request || !request->is_object()) return reply("error", R"("the call cannot be read")");

    PageCall call{
        .window = label,
        .command = text_at(*request, "command"),
        .args = std::move((*request)["args"]),
        .resolve = [reply](const std::string& json) { reply("value", json); },
        .reject = [reply](const std::string& error) { reply("error", to_json_text(error)); },
    };
    // The call is moved only after answer_window_call has declined it, and that method takes it by
    // const reference.
    if (!answer_window_call(label, call)) application_.on_call(std::move(call));
}

void Host::close_requested(const std::string& label) {
    // Later, because the request comes from inside the very window that may go.
    post([this, label] {
        if (!application_.on_close_requested(label)) return;
        // Whatever still waits for this window must go out before the erase, since a message
        // without its window is dropped.
        deliver_outbox();
        windows_.erase(label);
    });
}

void Host::page_ended(const std::string& label, std::string_view reason) {
    // This callback may be left empty; on_call and on_close_requested are called unchecked and
    // must be set.
    if (application_.on_page_ended) application_.on_page_ended(label, reason);
}

void Host::files_dragged(const std::string& label, const FileDrag& drag) {
    const Json payload = {{"paths", to_json(drag.paths)}, {"position", {{"x", drag.x}, {"y", drag.y}}}};
    emit_to(label, drag_events.at(static_cast<std::size_t>(drag.phase)), compact_json(payload));
}

// A page's calls about its own window never wait behind a command: a drag must start while the button is
// down.
bool Host::answer_window_call(const std::string& label, const PageCall& call) {
    auto* const window = find_window(label);
    if (!window) return false;

    if (const auto action = window_actions.find(call.command); action != window_actions.end()) {
        (window->*action->second)();
        call.resolve("null");
    } else if (call.command == "host:window.is_maximized") {
        call.resolve(to_json_text(window->is_maximized()));
    } else if (call.command == "host:window.close") {
        // This only posts the closing. The answer below is in the outbox before that task runs, so
        // it still reaches the page.
        close_requested(label);
        call.resolve("null");
    } else {
        return false;
    }
    return true;
}

void Host::answer(Message message) {
    // The lock ends with this statement, before the post. Events that are still gathering cross
    // with the answer, in order.
    outbox_.lock()->push_back(std::move(message));
    post([this] { deliver_outbox(); });
}

void Host::deliver_outbox() {
    // Takes the whole queue and frees the lock before any window is called. A delivery that comes
    // after another one finds nothing and does nothing.
    const auto messages = std::exchange(*outbox_.lock(), {});
    for (const auto& [label, window] : windows_) {
        std::string batch;
        for (const auto& message : messages) {
            if (!message.label.empty() && message.label != label) continue;
            // The first message opens the array and later ones add a comma: a and b become [a,b].
            batch += batch.empty() ? '[' : ',';
            batch += message.json;
        }
        if (!batch.empty()) window->deliver(batch + ']');
    }
}

Host* host_handle() {
    return running_host;
}

void set_host_handle(Host& host) {
    Host* none = nullptr;
    // The exchange succeeds only while the handle is null, in one atomic step, so two racing calls
    // cannot both win.
    running_host.compare_exchange_strong(none, &host);
}

}  // namespace qm::host
