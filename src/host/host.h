#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/guarded.h"
#include "base/json.h"
#include "host/dialogs.h"
#include "host/hotkey.h"
#include "host/tray.h"
#include "host/window.h"

namespace qm::host {

/// One `invoke` of a page. Exactly one of the two functions must be called, from any thread.
struct PageCall {
    std::string window;
    std::string command;
    Json args;
    /// Takes JSON text.
    std::function<void(std::string)> resolve;
    std::function<void(std::string)> reject;
};

/// What a host runs. All of it is called on the window thread.
struct Application {
    std::function<void()> on_ready;
    std::function<void(PageCall)> on_call;
    /// Answers whether the window of this label is to go.
    std::function<bool(const std::string&)> on_close_requested;
    /// The process of a window's page ended, for this reason, and the window loads the page again.
    std::function<void(const std::string& label, std::string_view reason)> on_page_ended;
};

enum class Ending { Quit, Restart };

/// The windows of the launcher and the traffic with their pages. A toolkit supplies the event loop, the
/// windows and the dialogs; everything else is the same for all. Unless it says otherwise, a method may be
/// called from any thread.
class Host {
public:
    virtual ~Host() = default;

    /// Makes the calling thread the window thread, until `end` is called.
    Ending run(Application application);
    void end(Ending ending = Ending::Quit);

    /// Runs `work` on the window thread, after everything that was posted before.
    virtual void post(std::function<void()> work) = 0;
    /// Posts `work` for the window of this label; it is dropped when there is no such window by then.
    void with_window(std::string_view label, std::function<void(Window&)> work);

    /// Sends an event with a payload of JSON text to the pages of every window.
    void emit(const std::string& event, const std::string& payload);
    void emit_to(std::string_view label, const std::string& event, const std::string& payload);

    virtual Dialogs& dialogs() = 0;

    // Only on the window thread:

    /// Throws when the window cannot be made.
    void open_window(const WindowOptions& options);
    Window* find_window(std::string_view label);

    /// Shows the launcher's tray icon, or changes it. A desktop that has no place for it goes without.
    virtual void show_tray(Tray tray) = 0;
    /// The launcher has at most one hotkey. Throws when the system refuses it.
    virtual void set_hotkey(std::optional<Hotkey> hotkey) = 0;

    // What a toolkit's windows report, on the window thread:

    /// A message of the page script. It must have come from an embedded page.
    void page_sent(const std::string& label, std::string_view message);
    void close_requested(const std::string& label);
    void page_ended(const std::string& label, std::string_view reason);
    void files_dragged(const std::string& label, const FileDrag& drag);

protected:
    virtual void run_loop() = 0;
    /// Called on the window thread.
    virtual void stop_loop() = 0;
    virtual std::unique_ptr<Window> make_window(const WindowOptions& options) = 0;

private:
    /// An answer or an event on its way to the pages; an empty label means every window.
    struct Message {
        std::string label;
        std::string json;
    };

    bool answer_window_call(const std::string& label, const PageCall& call);
    void answer(Message message);
    void deliver_outbox();

    Application application_;
    Ending ending_ = Ending::Quit;
    std::map<std::string, std::unique_ptr<Window>, std::less<>> windows_;
    /// One queue for answers and events, so that a page sees them in the order in which they arose.
    Guarded<std::vector<Message>> outbox_;
};

/// Throws when there is nothing to show windows on.
using HostFactory = std::unique_ptr<Host> (*)();

/// The running host; none in the command-line modes.
Host* host_handle();

/// Only the first call counts.
void set_host_handle(Host& host);

}  // namespace qm::host
