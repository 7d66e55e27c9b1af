// The launcher with a host that has no screen. It speaks one JSON object a line on its standard streams with
// launcher.ts, which shows the pages in Chromium and plays the player in dialogs.

#include <condition_variable>
#include <deque>
#include <future>
#include <iostream>

#include "app/commands/areas.h"
#include "app/entry.h"
#include "base/encoding.h"
#include "base/record.h"
#include "base/tasks.h"
#include "host/assets.h"
#include "host/host.h"
#include "host/page_script.h"

namespace qm::host {
namespace {

// Runs in the page: it takes the function that receives batches and returns the one that sends.
// Text sent before the socket is open waits for `opened`, and it keeps its order because the
// callbacks of a promise run in the order in which they were added.
constexpr std::string_view transport = R"((receive) => {
  const socket = new WebSocket(`ws://${location.host}/${window.testWindowLabel}`);
  const opened = new Promise((resolve) => socket.addEventListener("open", resolve));
  socket.addEventListener("message", (message) => receive(message.data));
  return (text) => void opened.then(() => socket.send(text));
})";

const std::map<std::string, DragPhase> drag_phases{{"enter", DragPhase::Enter},
                                                   {"over", DragPhase::Over},
                                                   {"drop", DragPhase::Drop},
                                                   {"leave", DragPhase::Leave}};

// The lock keeps each object whole on its own line when several threads report at once.
// `std::endl` also flushes, without which the harness could wait for a line that is still in the
// buffer.
void tell_harness(const Json& message) {
    static std::mutex output;
    const std::scoped_lock lock{output};
    std::cout << compact_json(message) << std::endl;
}

// A window that exists only as a JSON state. The calls that would alter a real window alter this
// state and report it, and batches for the page go to the harness, which passes them on.
class ReportedWindow final : public Window {
public:
    explicit ReportedWindow(const WindowOptions& options) : label_{options.label} {
        change({{"page", options.page},
                {"width", options.size.width},
                {"height", options.size.height},
                {"visible", !options.is_overlay},
                {"minimized", false},
                {"maximized", false},
                {"focusCount", 0},
                {"dragCount", 0}});
    }
    // A report without "state" is how the harness learns that the window is gone.
    ~ReportedWindow() override { tell_harness({{"type", "window"}, {"window", label_}}); }

    void show() override { change({{"visible", true}}); }
    void show_in_corner(const Corner&) override { show(); }
    void hide() override { change({{"visible", false}}); }
    void focus() override { count("focusCount"); }
    void minimize() override { change({{"minimized", true}}); }
    void unminimize() override { change({{"minimized", false}}); }
    void toggle_maximize() override { change({{"maximized", !is_maximized()}}); }
    bool is_maximized() const override { return state_.at("maximized").get<bool>(); }
    void start_dragging() override { count("dragCount"); }

    void deliver(const std::string& batch) override {
        tell_harness({{"type", "batch"}, {"window", label_}, {"text", batch}});
    }

private:
    // Focusing and dragging leave no lasting state, so they are counted: a second focus is seen as
    // a "focusCount" of 2. The key must be one that the constructor has set, because `at` throws
    // for others.
    void count(const char* key) { change({{key, state_.at(key).get<int>() + 1}}); }

    // Merges the given keys but sends the whole state, so each report can be read without the ones
    // before it.
    void change(const Json& keys) {
        state_.update(keys);
        tell_harness({{"type", "window"}, {"window", label_}, {"state", state_}});
    }

    std::string label_;
    Json state_ = Json::object();
};

// Turns each dialog into a question to the harness and holds the caller until the answer comes.
// `ask` queues a promise for each question, and `answered` fulfills the oldest.
class ScriptedDialogs final : public Dialogs {
public:
    std::vector<fs::path> choose_files(const FileDialog& dialog) override {
        const Json answer = ask(dialog.purpose == FileDialog::Purpose::Save ? "save" : "open",
                                {{"title", dialog.title},
                                 {"directory", dialog.purpose == FileDialog::Purpose::OpenFolder},
                                 {"multiple", dialog.multiple},
                                 {"filters", to_json(dialog.filters)},
                                 {"defaultPath", to_text(dialog.default_path)}});
        // Null stands for a dialog closed without a choice. A single path is wrapped in a list, so
        // both shapes of answer are read in the same way.
        if (answer.is_null()) return {};
        return from_json<std::vector<fs::path>>(answer.is_array() ? answer : Json::array({answer}));
    }

    // The answer carries nothing, but the call still waits for it, as it would for a real message
    // to be closed.
    void show_message(const std::string& message) override { ask("message", {{"message", message}}); }

    bool confirm(const std::string& question, const std::string&, const std::string&) override {
        // Any answer but `true`, null included, counts as a no.
        return ask("confirm", {{"message", question}}) == true;
    }

    /// The harness answers dialogs in the order in which it was asked.
    void answered(const Json& answer) {
        auto waiting = waiting_.lock();
        waiting->front().set_value(answer);
        waiting->pop_front();
    }

private:
    // Must not be called on the thread of the host's loop. The answer arrives as work for that
    // loop, so the loop would wait for something that only it can deliver.
    Json ask(std::string_view kind, const Json& options) {
        auto answer = [&] {
            // The question is sent and its promise queued under one lock. Two threads therefore
            // queue in the order in which the harness reads their questions, and an answer cannot
            // overtake its promise. The lock ends with this lambda, before the wait, since
            // `answered` needs it too.
            auto waiting = waiting_.lock();
            tell_harness({{"type", "dialog"}, {"kind", kind}, {"options", options}});
            return waiting->emplace_back().get_future();
        }();
        return answer.get();
    }

    Guarded<std::deque<std::promise<Json>>> waiting_;
};

// One thread runs the loop and takes work from the queue, while a second reads orders from the
// harness and posts them as work. Orders are thus obeyed one at a time, between other pieces of
// work and in the order in which they came.
class TestHost final : public Host {
public:
    void post(std::function<void()> work) override {
        const std::scoped_lock lock{mutex_};
        queue_.push_back(std::move(work));
        has_work_.notify_one();
    }

    Dialogs& dialogs() override { return dialogs_; }
    void set_hotkey(std::optional<Hotkey>) override {}

    void show_tray(Tray tray) override {
        // Kept because a later "tray" order names an item by its position in this menu, and the
        // item's `on_chosen` is called from here.
        tray_ = std::move(tray);
        std::vector<std::string> menu;
        for (const auto& item : tray_.menu) menu.push_back(item.text);
        tell_harness({{"type", "tray"}, {"tooltip", tray_.tooltip}, {"menu", menu}});
    }

private:
    void run_loop() override {
        // Queued before the listener starts, so "ready" goes out before any order is obeyed.
        post([] {
            tell_harness({{"type", "ready"},
                          {"pageScript", page_script(transport)},
                          {"commands", to_json(app::all_commands().keys_by_command())}});
        });
        spawn([this] { listen_to_harness(); });
        while (!stopped_) next_work()();
    }

    // The loop looks at the flag only between two pieces of work, so work that calls this still
    // runs to its end.
    void stop_loop() override { stopped_ = true; }

    std::unique_ptr<Window> make_window(const WindowOptions& options) override {
        return std::make_unique<ReportedWindow>(options);
    }

    // Waits until there is work and takes out the oldest. The caller runs it after the lock is
    // released, so that the work may itself post more.
    std::function<void()> next_work() {
        std::unique_lock lock{mutex_};
        has_work_.wait(lock, [this] { return !queue_.empty(); });
        auto work = std::move(queue_.front());
        queue_.pop_front();
        return work;
    }

    /// The end of the input ends the launcher, so none outlives a test run that was broken off.
    void listen_to_harness() {
        for (std::string line; std::getline(std::cin, line);) {
            // The line is copied, since the reader fills it again while the work may still be
            // queued. Parsing, too, happens on the loop's thread.
            post([this, line] { obey(parse_json(line)); });
        }
        end();
    }

    // Carries out one order from the harness, on the loop's thread. A type that matches no branch
    // is ignored.
    void obey(const Json& order) {
        const auto type = text_at(order, "type");
        const auto window = text_at(order, "window");
        if (type == "message") {
            page_sent(window, text_at(order, "text"));
        } else if (type == "answer") {
            dialogs_.answered(order.at("answer"));
        } else if (type == "tray") {
            tray_.menu.at(order.at("item").get<std::size_t>()).on_chosen();
        } else if (type == "drag") {
            files_dragged(window, {drag_phases.at(text_at(order, "phase")),
                                   from_json<std::vector<fs::path>>(order.at("paths")),
                                   order.at("x").get<int>(), order.at("y").get<int>()});
        } else if (type == "asset") {
            // The id goes back unchanged, so that the harness can match the reply to its request.
            // The body travels as Base64, because a JSON string cannot hold arbitrary bytes.
            const auto asset = serve_asset(embedded_assets(), text_at(order, "path"));
            tell_harness({{"type", "asset"},
                          {"id", order.at("id")},
                          {"contentType", asset.content_type},
                          {"base64", to_base64(asset.body)}});
        }
    }

    std::mutex mutex_;
    std::condition_variable has_work_;
    std::deque<std::function<void()>> queue_;
    bool stopped_ = false;
    ScriptedDialogs dialogs_;
    Tray tray_;
};

std::unique_ptr<Host> make_test_host() {
    return std::make_unique<TestHost>();
}

}  // namespace
}  // namespace qm::host

int main(int argc, char** argv) {
    qm::app::run_app(argc, argv, qm::host::make_test_host);
}
